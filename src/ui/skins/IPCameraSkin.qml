import QtQuick
import Vellune

// A camera's picture, fitted into a dark screen.
Rectangle {
    id: root

    required property IPCamera control
    // Stands in for a missing picture.
    property bool iconVisible: true

    color: Theme.bar
    radius: Theme.radius
    Accessible.role: Accessible.Graphic
    Accessible.name: "Camera picture"

    Icon {
        anchors.centerIn: parent
        visible: root.iconVisible && !video.loaded
        name: "videocam_off"
        size: root.height > Theme.rowHeight ? Theme.badgeSize : Theme.iconSize
        color: Theme.muted
    }
    Picture {
        id: video

        objectName: "video"
        anchors.fill: parent
        visible: loaded
        image: root.control.picture
        radius: root.radius
        rotation: root.control.upsideDown ? 180 : 0
    }
}
