import QtQuick
import Vellune

// A switch that is drawn as one of two pictures. Its `text` names it and is not shown.
Tappable {
    id: root

    property string selectedIcon
    property string unselectedIcon
    property color selectedColor: Theme.accent
    property color unselectedColor: Theme.muted
    // On a pale disc.
    property bool disc: true
    readonly property color color: checked ? selectedColor : unselectedColor

    checkable: true
    radius: height / 2
    Accessible.role: Accessible.CheckBox

    background: Rectangle {
        visible: root.disc
        radius: root.radius
        color: Theme.wash(root.color)
    }
    contentItem: Icon {
        name: root.checked ? root.selectedIcon : root.unselectedIcon
        color: root.color
    }
}
