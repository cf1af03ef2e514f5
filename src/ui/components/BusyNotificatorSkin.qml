import QtQuick
import Vellune

// Lies over the foot of its parent and takes no input.
Item {
    id: root

    required property BusyNotificator control

    function fill() {
        if (visible && content.status === Loader.Null)
            content.setSource(Qt.resolvedUrl("StripContent.qml"), { control: control, strip: root });
    }

    objectName: "activity_group"
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    // A text too long for a phone takes a second line.
    height: Math.max(Theme.stripHeight, content.implicitHeight + Theme.gap)
    visible: control.visible && !control.echoed
    clip: true
    // Most views never show their strip, so what it holds is made when it first shows.
    onVisibleChanged: fill()
    Component.onCompleted: fill()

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

        Loader {
            id: content

            anchors.centerIn: parent
        }
    }
}
