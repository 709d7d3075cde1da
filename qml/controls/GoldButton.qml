PrimaryButton {
    face: Theme.gold
    ink: Theme.ink
}
