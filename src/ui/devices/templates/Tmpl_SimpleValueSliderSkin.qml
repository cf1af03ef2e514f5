pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property Tmpl_SimpleValueSlider control
    readonly property bool inRow: control.currentState === "Device"

    ControlPart {
        shown: root.inRow

        SliderTrack {
            implicitWidth: 120
            control: root.control
        }
    }
    ControlPart {
        shown: !root.inRow

        SliderForm {
            control: root.control

            Heading {
                objectName: "ramp_label"
                Layout.fillWidth: true
                visible: root.control.hasRamp
                text: "Ramp rate: " + root.control.rampText
            }
            Slider {
                objectName: "slider_ramp"
                Layout.fillWidth: true
                visible: root.control.hasRamp
                to: root.control.slowestRamp
                value: root.control.rampPosition
                dataTip: root.control.rampText
                Naming.part: "Ramp rate"
                onMoved: root.control.moveRamp(Math.round(value))
                onCommitted: root.control.releaseRamp()
            }
        }
    }
}
