import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property IOSettingsPage page

    component SettingField: TextField {
        required property DeviceField setting

        Layout.preferredWidth: 1
        field: setting
        enabled: setting.available
        suffix: numeric ? "" : "hex"
        maximumLength: numeric ? 5 : 2
    }

    spacing: Theme.margin

    Section {
        title: root.page.heading

        TextField {
            objectName: "name_tf"
            label: "Name"
            field: root.page.name
        }
        RowLayout {
            spacing: 12

            SettingField {
                objectName: "group_tf"
                visible: !root.page.output
                label: "Group"
                setting: root.page.group
            }
            SettingField {
                objectName: "timer_tf"
                label: root.page.output ? "Timer (0 to 255)" : "Timer"
                numeric: root.page.output
                setting: root.page.timer
            }
        }
        DeviceSwitchRow {
            objectName: "ignore_on_off_ts"
            visible: !root.page.output
            label: "Ignore on to off"
            setting: root.page.ignoreOnToOff
        }
        DeviceSwitchRow {
            objectName: "actuate_output_ts"
            visible: !root.page.output
            label: "Actuate output"
            setting: root.page.actuateOutput
        }
    }
    Section {
        visible: !root.page.output
        title: "Off to on"

        RowLayout {
            spacing: 12

            SettingField {
                objectName: "off_to_on_cmd1_tf"
                label: "Command 1"
                setting: root.page.offToOnCmd1
            }
            SettingField {
                objectName: "off_to_on_cmd2_tf"
                label: "Command 2"
                setting: root.page.offToOnCmd2
            }
        }
        SettingField {
            objectName: "off_to_on_trip_1_tf"
            visible: root.page.analog
            label: "Threshold"
            numeric: true
            setting: root.page.offToOnTrip
        }
    }
    Section {
        visible: !root.page.output
        title: "On to off"

        RowLayout {
            spacing: 12

            SettingField {
                objectName: "on_to_off_cmd1_tf"
                label: "Command 1"
                setting: root.page.onToOffCmd1
            }
            SettingField {
                objectName: "on_to_off_cmd2_tf"
                label: "Command 2"
                setting: root.page.onToOffCmd2
            }
        }
        SettingField {
            objectName: "on_to_off_trip_1_tf"
            visible: root.page.analog
            label: "Threshold"
            numeric: true
            setting: root.page.onToOffTrip
        }
    }
}
