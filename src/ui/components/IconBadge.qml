import QtQuick
import Vellune

// An icon on a pale disc of its colour.
Rectangle {
    id: root

    property string name
    property color tint: Theme.accent
    property int size: Theme.badgeSize

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.wash(tint)

    Icon {
        anchors.centerIn: parent
        name: root.name
        size: Math.round(root.size * 0.54)
        color: root.tint
    }
}
