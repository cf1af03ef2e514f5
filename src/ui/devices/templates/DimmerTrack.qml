pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

// A dimmer's slider. While the thumb is held, its value floats above it.
Slider {
    id: root

    required property Tmpl_DimmerSlider control

    objectName: "slider"
    Layout.fillWidth: true
    from: control.minimum
    to: control.maximum
    value: control.position
    Accessible.name: control.Name
    onMoved: control.moveThumb(Math.round(value))
    onCommitted: control.releaseThumb()

    Repeater {
        model: root.pressed && root.control.dataTip !== "" ? 1 : 0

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
                text: root.control.dataTip
                color: Theme.inverse
            }
        }
    }
}
