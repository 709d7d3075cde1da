// Starts a rewarded video.
PrimaryButton {
    emoji: "🎬"
    face: Theme.dusk
}
