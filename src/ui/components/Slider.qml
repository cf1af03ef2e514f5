pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Vellune

// `moved` follows the thumb; `committed` comes once, when the user lets go of it or of an arrow key.
T.Slider {
    id: root

    property color color: Theme.accent
    // Floats above the thumb while that is held.
    property string dataTip

    signal committed

    implicitWidth: 180
    implicitHeight: Theme.touch
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    opacity: enabled ? 1 : Theme.disabledOpacity
    onPressedChanged: if (!pressed && enabled) committed()

    background: Rectangle {
        x: root.leftPadding
        y: (root.height - height) / 2
        width: root.availableWidth
        height: 6
        radius: 3
        color: Theme.line

        Rectangle {
            width: thumb.x + thumb.width / 2 - parent.x
            height: parent.height
            radius: 3
            color: root.color
        }
    }
    handle: Rectangle {
        id: thumb

        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: (root.height - height) / 2
        implicitWidth: 24
        implicitHeight: 24
        radius: 12
        color: Theme.card
        border.color: root.color
        border.width: root.visualFocus || root.pressed ? 5 : 2
    }

    Repeater {
        model: root.pressed && root.dataTip !== "" ? 1 : 0

        Rectangle {
            x: root.handle.x + (root.handle.width - width) / 2
            y: root.handle.y - height - Theme.smallGap
            width: tip.implicitWidth + Theme.margin
            height: Theme.wideGap
            radius: height / 2
            color: Theme.strip

            Caption {
                id: tip

                objectName: "data_tip"
                anchors.centerIn: parent
                text: root.dataTip
                color: Theme.inverse
            }
        }
    }
}
