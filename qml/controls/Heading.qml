Label {
    size: Theme.heading
    bold: true
    font.family: Theme.serif
}
