import QtQuick
import Vellune

// The handle takes taps on its whole area, but is drawn only above the bar's title: as a tab, or as a grip
// while hidden.
Tappable {
    id: root

    required property NotificationsCalloutButton control

    objectName: "notifications_handle"
    y: control.handleY
    width: Theme.touch
    // Whatever part of it lies above the window, a finger still finds a whole target below the edge.
    height: Theme.touch - y
    text: "Notifications"
    // The handle lies over the bar, and its ring keeps clear of the bar's title: it edges the tab, which has
    // the colour of a ring on the dark bar, or rings the grip.
    focusColor: control.hidden ? Theme.focusOnDark : Theme.inverse
    focusOutset: control.hidden ? 0 : -(width - grip.width) / 2
    // Shown, the tab runs on above the window, and so does its edge.
    focusTopOutset: control.hidden ? 0 : Theme.radius + Theme.focusWidth
    focusBottomInset: height - grip.y - grip.height - (control.hidden ? 4 : 0)
    opacity: root.FocusFollower.keyboardFocus ? 1 : control.hidden ? 0.2 : 0.7
    onClicked: control.openCallout()

    background: Item {
        Rectangle {
            id: grip

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.control.hidden ? 9 : -Theme.radius - root.control.handleY
            width: root.control.hidden ? 32 : 40
            height: root.control.hidden ? 4 : 18 + Theme.radius
            radius: Math.min(Theme.radius, height / 2)
            color: root.control.hidden ? Theme.inverse : Theme.accent
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            // Clear of the ring's lower edge.
            y: 1 - root.control.handleY
            visible: !root.control.hidden
            name: root.control.unread ? "notifications_active" : "notifications_none"
            size: 13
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
