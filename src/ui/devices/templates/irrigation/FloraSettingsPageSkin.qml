import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property FloraSettingsPage page

    spacing: Theme.margin

    Section {
        title: "Controller"

        DeviceSwitchRow {
            objectName: "qkinhibitChange"
            label: "Operation"
            detail: "While this is off, no valve opens."
            setting: root.page.operation
        }
        DeviceSwitchRow {
            objectName: "rain"
            label: "Rain sensor"
            detail: "Hold off watering in the rain."
            setting: root.page.rain
        }
        DeviceSwitchRow {
            objectName: "valveBx"
            label: "Valve broadcast"
            detail: "Report valves as they change."
            setting: root.page.valveBx
        }
        DeviceSwitchRow {
            objectName: "meterBx"
            label: "Meter broadcast"
            detail: "Report the meter as it counts."
            setting: root.page.meterBx
        }
    }
    Section {
        title: "Flow meter"

        RowLayout {
            enabled: root.page.meter.available
            spacing: Theme.gap

            TextField {
                objectName: "meter_tf"
                label: "Water used"
                field: root.page.meter
                readOnly: true
                suffix: "gallons"
            }
            DefaultButtonSkinGray {
                objectName: "read_meter_btn"
                Layout.alignment: Qt.AlignBottom
                text: "Reset"
                onClicked: root.page.resetMeter()
            }
        }
    }
    Section {
        title: "X10"

        HouseCodeRow {
            field: root.page.house
            fieldName: "house_tf"
            buttonName: "read_house_btn"
        }
    }
}
