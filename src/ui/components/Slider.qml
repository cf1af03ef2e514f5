pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Vellune

// `moved` follows the thumb; `committed` comes once, when the user lets go of it after a drag along the
// track, taps the track or lets go of an arrow key. A press alone moves nothing, a swipe across the track is
// left to the list around, and a drag that something else takes away ends in `canceled`.
T.Slider {
    id: root

    property color color: Theme.accent
    // Floats above the thumb while that is held.
    property string dataTip
    readonly property bool held: pressed || pointer.dragging

    signal committed
    signal canceled

    implicitWidth: 180
    implicitHeight: Theme.touch
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: Naming.name
    // Only the keys press the slider itself.
    onPressedChanged: if (!pressed && enabled) committed()
    // It takes its own keys, which would otherwise open the row that holds it.
    Keys.onSpacePressed: {}
    Keys.onReturnPressed: {}
    Keys.onEnterPressed: {}
    Keys.onReleased: event => event.accepted = [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key)

    background: Rectangle {
        objectName: "groove"
        x: root.leftPadding
        y: (root.height - height) / 2
        width: root.availableWidth
        height: 6
        radius: 3
        color: Theme.offState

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
        border.width: root.held ? 5 : 2

        FocusRing {
            anchors.margins: -4
            visible: root.FocusFollower.keyboardFocus
            radius: width / 2
        }
    }

    SliderPointer {
        id: pointer

        anchors.fill: parent
        onMoved: root.moved()
        onReleased: root.committed()
        onCanceled: root.canceled()
    }

    Repeater {
        model: root.held && root.dataTip !== "" ? 1 : 0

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
