import QtQuick
import Vellune

PictureToggle {
    id: root

    property real phase

    contentItem: Icon {
        name: "shower"
        color: root.color
        // Spraying upwards, and swaying while it runs.
        rotation: 180 + (root.checked ? 25 * Math.sin(root.phase) : 0)
    }

    NumberAnimation on phase {
        running: root.checked && root.visible && Theme.animated
        from: 0
        to: 2 * Math.PI
        duration: 1600
        loops: Animation.Infinite
    }
}
