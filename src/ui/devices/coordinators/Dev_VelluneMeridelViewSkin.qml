import QtQuick
import QtQuick.Layouts
import Vellune

DevicePage {
    id: root

    required property Dev_VelluneMeridelView view

    deviceView: view

    Form {
        DeviceHeader {
            deviceView: root.view
        }
        Section {
            title: "Network"

            FormRow {
                objectName: "channel_label"
                label: "Radio channel"
                value: root.view.channel
            }
            Divider {}
            RowLayout {
                spacing: 12

                TextField {
                    objectName: "discover_time_tf"
                    label: "Discovery time"
                    suffix: "s"
                    numeric: true
                    field: root.view.discoverTime
                }
                DefaultButtonSkin {
                    objectName: "device_discovery"
                    Layout.alignment: Qt.AlignBottom
                    text: "Discover Devices"
                    onClicked: root.view.discover()
                }
            }
        }
        Section {
            title: "Maintenance"

            RadioAction {
                detail: "Check that the gateway answers."

                DefaultButtonSkinGray {
                    objectName: "query_btn"
                    enabled: !root.view.awaiting
                    Layout.fillWidth: true
                    text: "Query The Gateway"
                    onClicked: root.view.query()
                }
            }
            RadioAction {
                detail: "Restart it. Devices and settings are kept."

                DefaultButtonSkinGray {
                    objectName: "soft_reset"
                    enabled: !root.view.awaiting
                    Layout.fillWidth: true
                    text: "Restart The Gateway"
                    onClicked: root.view.restart()
                }
            }
            RadioAction {
                detail: "Delete all devices, areas and wizards."

                DefaultButtonSkinRed {
                    objectName: "hard_reset"
                    enabled: !root.view.awaiting
                    Layout.fillWidth: true
                    text: "Clear All Settings"
                    onClicked: root.view.clearData()
                }
            }
        }
    }
}
