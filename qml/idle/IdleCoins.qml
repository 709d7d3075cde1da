import "../controls"

View {
    id: flight

    Coins { node: flight.node }
}
