import QtQuick
import QtQuick.Layouts
import Vellune

// Lies over the foot of its parent and takes no input.
Item {
    id: root

    required property BusyNotificator control

    objectName: "activity_group"
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    // A text too long for a phone takes a second line.
    height: Math.max(Theme.stripHeight, label.implicitHeight + Theme.gap)
    visible: control.visible
    clip: true

    Rectangle {
        y: root.control.raised ? 0 : height
        width: root.width
        height: root.height
        color: Theme.strip

        Behavior on y {
            enabled: Theme.animated

            NumberAnimation {
                duration: root.control.slideTime
                easing.type: Easing.OutCubic
            }
        }

        RowLayout {
            anchors.centerIn: parent
            spacing: Theme.gap

            Spinner {
                visible: root.control.busy
                color: Theme.inverse
            }
            Icon {
                objectName: "alert_icon"
                visible: root.control.alert
                name: "warning"
                size: 20
                color: Theme.warning
            }
            Label {
                id: label

                objectName: "activity_label"
                Layout.maximumWidth: Math.max(0, root.width - 56)
                text: root.control.text
                color: Theme.inverse
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Medium
            }
        }
    }
}
