pragma ComponentBehavior: Bound

import QtQuick
import Vellune

Item {
    id: root

    property int size: 20
    property color color: Theme.accent

    objectName: "busy_indicator"
    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Animation
    Accessible.name: "Busy"

    Repeater {
        model: 8

        Rectangle {
            required property int index

            x: (root.width - width) / 2 * (1 + Math.sin(index * Math.PI / 4))
            y: (root.height - height) / 2 * (1 - Math.cos(index * Math.PI / 4))
            width: root.width / 5
            height: width
            radius: width / 2
            color: root.color
            opacity: (index + 1) / 8
        }
    }

    RotationAnimator on rotation {
        running: root.visible && Theme.animated
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
    }
}
