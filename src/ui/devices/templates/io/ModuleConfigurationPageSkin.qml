import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property ModuleConfigurationPage page

    spacing: Theme.margin

    Section {
        title: "Inputs"

        DeviceSwitchRow {
            objectName: "analog_inputs"
            label: "Analog inputs"
            detail: "Read the analog inputs."
            setting: root.page.flag("EnableIp")
        }
        DeviceSwitchRow {
            objectName: "continous_ad"
            label: "Continuous conversion"
            detail: "Sample them all the time."
            setting: root.page.flag("ContAD")
        }
        DeviceSwitchRow {
            objectName: "inputs_debounced"
            label: "Debounce"
            detail: "Ignore very short changes."
            setting: root.page.flag("DebounceIp")
        }
        DeviceSwitchRow {
            objectName: "broadcast"
            label: "Broadcast"
            detail: "Report changes as they happen."
            setting: root.page.flag("EnableBx")
        }
    }
    Section {
        title: "Outputs"

        DeviceSwitchRow {
            objectName: "output_timers"
            label: "Output timers"
            detail: "Turn each output off after its time."
            setting: root.page.flag("EnableOpTimer")
        }
        DeviceSwitchRow {
            objectName: "timer_in_minutes"
            label: "Timers in seconds"
            detail: "Otherwise they count minutes."
            setting: root.page.flag("TimerSecs")
        }
    }
    Section {
        title: "X10"

        HouseCodeRow {
            objectName: "x_10_group"
            field: root.page.house
            fieldName: "x10_house_tf"
            buttonName: "save_x10_btn"
        }
    }
}
