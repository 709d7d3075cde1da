import "../controls"
import "../title"

View {
    Cover {}
}
