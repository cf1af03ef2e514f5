pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

RowLayout {
    id: root

    required property Tmpl_DimmerSlider control
    readonly property bool stretches: true
    readonly property bool inRow: control.currentState === "Device"

    spacing: 0

    ControlPart {
        shown: root.inRow

        RowLayout {
            spacing: 0

            DimmerStepButton {
                objectName: "left_btn"
                control: root.control
                direction: Tmpl_DimmerSlider.DOWN
            }
            SliderTrack {
                control: root.control
            }
            DimmerStepButton {
                objectName: "right_btn"
                control: root.control
                direction: Tmpl_DimmerSlider.UP
            }
        }
    }
    ControlPart {
        shown: !root.inRow

        SliderForm {
            control: root.control
        }
    }
}
