import QtQuick
import Vellune

// The picture of an on/off switch, with an optional icon or short text on its knob.
Item {
    id: root

    property bool on: false
    property color color: Theme.accent
    property string iconName
    property string text

    implicitWidth: 52
    implicitHeight: 30

    Rectangle {
        objectName: "track"
        anchors.centerIn: parent
        width: 52
        height: 30
        radius: 15
        color: root.on ? root.color : Theme.offState

        Rectangle {
            x: root.on ? 25 : 3
            y: 3
            width: 24
            height: 24
            radius: 12
            color: Theme.card

            Icon {
                anchors.centerIn: parent
                name: root.iconName
                size: 16
                color: root.on ? root.color : Theme.muted
            }
            Label {
                anchors.centerIn: parent
                text: root.text
                color: root.on ? root.color : Theme.muted
                font.pixelSize: 11
                font.weight: Font.DemiBold
            }
        }
    }
}
