pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Vellune

T.Popup {
    id: root

    required property NotificationsCalloutButton control

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: 44
    width: parent ? Math.min(420, parent.width - 2 * Theme.gap) : 0
    height: parent ? Math.min(Math.max(1, control.rows.count) * 50, 375, parent.height - 80) + 2 * padding : 0
    padding: Theme.smallGap
    visible: control.open
    modal: true
    dim: false
    focus: true
    onClosed: control.closeCallout()

    background: PopupFrame {}
    contentItem: ListView {
        objectName: "notifications_list"
        clip: true
        focus: true
        // A row that exists counts as seen.
        cacheBuffer: 0
        model: root.control.open ? root.control.rows : null
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: "Notifications"
        T.ScrollBar.vertical: ScrollBar {}

        delegate: NotificationItemRenderer {
            width: root.availableWidth
            Component.onCompleted: root.control.rowShown(recordId)
        }

        Caption {
            anchors.centerIn: parent
            visible: root.control.rows.count === 0
            text: "No notifications"
        }
    }
}
