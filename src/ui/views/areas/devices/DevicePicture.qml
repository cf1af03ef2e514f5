pragma ComponentBehavior: Bound

import QtQuick
import Vellune

// The picture of a device's row, with its glow, its spinner and the identify countdown.
Item {
    id: root

    required property DeviceItemRenderer device

    // Rings stand in for a blur, which the software renderer lacks.
    Repeater {
        model: root.device.glowStrength > 0 ? 4 : 0

        Rectangle {
            required property int index

            x: -1 - index
            y: x
            width: root.width - 2 * x
            height: width
            radius: width / 2
            color: "transparent"
            border.color: root.device.glowColor
            border.width: 1 + index
            opacity: root.device.glowStrength / (35 + 25 * index)
        }
    }
    Picture {
        id: image

        objectName: "device_image"
        anchors.fill: parent
        source: root.device.picture
        fallback: "assets/devices/default.png"
        radius: width / 2
        crop: true
        opacity: root.device.pictureOpacity
    }
    Repeater {
        model: root.device.busy ? 1 : 0

        Rectangle {
            width: root.width
            height: width
            radius: width / 2
            color: Qt.rgba(1, 1, 1, 0.75)

            Spinner {
                anchors.centerIn: parent
                size: Theme.iconSize
                opacity: image.opacity
            }
        }
    }
    Repeater {
        model: root.device.identify !== "" ? 1 : 0

        Rectangle {
            x: root.width - width + Theme.smallGap
            y: -Theme.smallGap
            width: Math.max(height, seconds.implicitWidth + Theme.gap)
            height: 20
            radius: height / 2
            color: Theme.accent

            Label {
                id: seconds

                objectName: "device_identify"
                anchors.centerIn: parent
                text: root.device.identify
                color: Theme.inverse
                font.pixelSize: Theme.fontSmall
                font.weight: Font.DemiBold
            }
        }
    }
}
