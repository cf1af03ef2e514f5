pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property Tmpl_SimpleValue control

    ControlPart {
        shown: root.control.editing

        ValuePicker {
            picker: root.control
        }
    }
    ControlPart {
        shown: root.control.currentState === "Custom"

        Section {
            title: root.control.Name

            ColumnLayout {
                objectName: "custom_group"
                spacing: 0

                Caption {
                    Layout.fillWidth: true
                    visible: entries.count === 0
                    text: "The device has not answered yet."
                }
                Repeater {
                    id: entries

                    model: root.control.entries

                    SimpleDescription {}
                }
            }
        }
    }
}
