pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

RowLayout {
    id: root

    required property Tmpl_SimpleSwitch control
    readonly property bool inRow: control.currentState === "Device"

    spacing: 0

    ControlPart {
        shown: root.inRow

        DynamicToggleSkin {
            objectName: "toggle_button_device"
            text: root.control.switchName
            innerState: root.control.iconFamily
            checked: root.control.on
            onToggled: root.control.flip(checked)
        }
    }
    ControlPart {
        shown: !root.inRow

        RowLayout {
            spacing: Theme.margin

            Heading {
                objectName: "label_condition_effect"
                Layout.fillWidth: true
                text: root.control.caption
            }
            OnOffToggleButtonSkin {
                objectName: "toggle_button"
                control: root.control.button
            }
        }
    }
}
