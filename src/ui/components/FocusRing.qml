import QtQuick
import Vellune

// Marks its parent as having the keyboard.
Rectangle {
    objectName: "focus_ring"
    anchors.fill: parent
    z: 1
    color: "transparent"
    radius: Theme.radius
    border.color: Theme.focus
    border.width: Theme.focusWidth
}
