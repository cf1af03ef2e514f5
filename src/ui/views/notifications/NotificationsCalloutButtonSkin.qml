import QtQuick
import Vellune

// Hidden, the handle is only a grip, so that it doesn't lie over the title.
Tappable {
    id: root

    required property NotificationsCalloutButton control

    objectName: "notifications_handle"
    y: control.handleY
    width: 40
    height: 40
    text: "Notifications"
    opacity: visualFocus ? 1 : control.hidden ? 0.2 : 0.7
    onClicked: control.openCallout()

    background: Item {
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.control.hidden ? 9 : -Theme.radius
            width: root.control.hidden ? 32 : 40
            height: root.control.hidden ? 4 : 40
            radius: Math.min(Theme.radius, height / 2)
            color: root.control.hidden ? Theme.inverse : Theme.accent
        }
        Icon {
            x: 10
            y: 6
            visible: !root.control.hidden
            name: root.control.unread ? "notifications_active" : "notifications_none"
            size: 20
            color: Theme.inverse
        }
    }

    Behavior on y {
        enabled: Theme.animated

        NumberAnimation {
            duration: Theme.quick
        }
    }
}
