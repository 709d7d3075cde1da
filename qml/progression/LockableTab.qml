import "../controls"

// A tab that wears a padlock while its child "lock" is shown.
TabChip {
    id: tab

    objectName: node.name

    Picture { visible: tab.node.child("lock").visible; x: tab.width - 18; y: -5; sprite: "talent_lock"; size: 18 }
}
