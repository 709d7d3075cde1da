// Starts a rewarded video, unless its node's look says that the reward is "free" this time.
PrimaryButton {
    readonly property bool free: node.look === "free"

    emoji: free ? "🎁" : "▶️"
    face: free ? Theme.accent : Theme.dusk
}
