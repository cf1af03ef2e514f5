pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property Tmpl_NumericStepper control

    ControlPart {
        shown: root.control.currentState === "Device"

        NumericStepperSkin {
            objectName: "numeric_stepper"
            enabled: root.control.hasSetPoint
            control: root.control.stepper
            text: root.control.stepper.text || "--°"
        }
    }
    ControlPart {
        shown: root.control.editing

        ValuePicker {
            picker: root.control
        }
    }
}
