import "../controls"

// Small print on a dark card.
Label {
    size: Theme.small
    ink: Theme.quietLightInk
}
