pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property Tmpl_IAS_WarningDevice control

    ControlPart {
        shown: root.control.currentState === "Device"

        SensorIndicatorSkin {
            control: root.control
        }
    }
    ControlPart {
        shown: root.control.currentState === "Effect"

        ColumnLayout {
            spacing: 12

            Heading {
                text: "Duration of the warning"
            }
            DurationSpinners {
                field: root.control.duration
            }
        }
    }
}
