pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property Tmpl_EventParticipation control

    ControlPart {
        shown: root.control.currentState === "Custom"

        Section {
            title: "Demand response"

            FormRow {
                label: "Opt out of events"
                detail: !root.control.known ? "The device has not answered yet."
                      : root.control.optedOut ? "The utility's events leave this load alone."
                      : "The utility may switch this load off during an event."

                ToggleSkinOnOff {
                    objectName: "toggle_button_device"
                    text: "Opt out of events"
                    checked: root.control.optedOut
                    onToggled: root.control.flip(checked)
                }
            }
        }
    }
}
