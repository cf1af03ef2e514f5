pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property Tmpl_Calibration control

    ControlPart {
        shown: root.control.currentState === "Custom"

        Section {
            title: "Calibration"

            RowLayout {
                spacing: Theme.gap

                Icon {
                    name: "bolt"
                    color: root.control.measurement === "" ? Theme.faint : Theme.accent
                }
                Heading {
                    objectName: "current_voltage_tf"
                    Layout.fillWidth: true
                    text: root.control.measurement || "No measurement yet"
                    color: root.control.measurement === "" ? Theme.muted : Theme.ink
                }
            }
            Divider {}
            CalibrationSetting {
                inputName: "low_high_tf"
                buttonName: "save_low_high"
                label: "Low-to-high threshold"
                prompt: "0 to 655.35"
                field: root.control.lowHigh
                onSaved: root.control.save(field)
            }
            CalibrationSetting {
                inputName: "high_low_tf"
                buttonName: "save_high_low"
                label: "High-to-low threshold"
                prompt: "0 to 655.35"
                field: root.control.highLow
                onSaved: root.control.save(field)
            }
            CalibrationSetting {
                inputName: "calib_tf"
                buttonName: "save_calib"
                label: "Calibration value"
                prompt: "0 to 255"
                field: root.control.calibration
                onSaved: root.control.save(field)
            }
        }
    }
}
