import QtQuick
import Vellune

// A round button that shows only an icon. Its `text` names it.
Tappable {
    id: root

    property string iconName
    property color color: Theme.ink
    property color fill: "transparent"

    radius: height / 2

    background: Rectangle {
        radius: root.radius
        color: Qt.tint(root.fill, Qt.rgba(root.color.r, root.color.g, root.color.b, 1.5 * root.emphasis))
    }
    contentItem: Icon {
        name: root.iconName
        color: root.color
    }
}
