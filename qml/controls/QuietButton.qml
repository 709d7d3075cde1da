PrimaryButton {
    face: Theme.edge
    ink: Theme.ink
}
