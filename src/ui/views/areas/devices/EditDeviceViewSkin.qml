pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property EditDeviceView view

    frameOf: view
    menu: view.canRemove ? commands : null
    actions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Component {
        id: commands

        CalloutMenu {
            MenuEntry {
                objectName: "identify_btn"
                available: root.view.canIdentify
                text: root.view.identifyLabel
                iconName: "flare"
                onTriggered: root.view.toggleIdentify()
            }
            MenuEntry {
                objectName: "leave_rejoin"
                available: root.view.canRejoin
                text: "Leave and rejoin"
                iconName: "sync"
                onTriggered: root.view.leaveAndRejoin()
            }
            MenuEntry {
                objectName: "remove_dev"
                text: "Remove"
                iconName: "delete"
                onTriggered: root.view.remove()
            }
        }
    }

    Form {
        Section {
            title: "Device"

            RowLayout {
                spacing: Theme.margin

                PictureChooserSkin {
                    control: root.view.picture
                    whose: root.view.name.text
                }
                TextField {
                    objectName: "name_tf"
                    label: root.view.manualForm?.nameRequired ? "Name *" : "Name"
                    field: root.view.name
                }
            }
            ColumnLayout {
                visible: !root.view.addManually
                spacing: Theme.smallGap

                Caption {
                    objectName: "device_address_tf"
                    Layout.fillWidth: true
                    text: "Network address: " + root.view.networkAddress
                }
                Caption {
                    objectName: "x10_address"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.view.hardwareAddress
                    wrapMode: Text.Wrap
                }
            }
        }
        Repeater {
            model: root.view.addManually ? 1 : 0

            ManualDeviceFormSkin {
                control: root.view.manualForm
            }
        }
        Section {
            objectName: "control_group"
            visible: root.view.hasGroups
            title: "Controls in the device list"

            RowLayout {
                Layout.preferredHeight: 65 - 2 * Theme.margin
                Layout.maximumHeight: Layout.preferredHeight

                Label {
                    objectName: "active_group_name"
                    Layout.fillWidth: true
                    text: root.view.groupName
                }
                TextButton {
                    objectName: "toggle_controls_btn"
                    text: "Next group"
                    onClicked: root.view.nextGroup()
                }
            }
        }
        Section {
            visible: !root.view.addManually
            title: "Configuration"

            LinkRow {
                objectName: "settings_btn"
                visible: root.view.hasSettings
                text: "Settings"
                iconName: "settings"
                onClicked: root.view.openSettings()
            }
            LinkRow {
                objectName: "topology_btn"
                visible: root.view.hasTopology
                text: "Network topology"
                iconName: "hub"
                onClicked: root.view.openTopology()
            }
            LinkRow {
                objectName: "register_btn"
                visible: root.view.hasRegister
                text: "Registered devices"
                iconName: "vpn_key"
                onClicked: root.view.openRegister()
            }
            LinkRow {
                objectName: "add_remove_from_area_button"
                text: "Areas with this device"
                iconName: "grid_view"
                onClicked: root.view.openAreas()
            }
            LinkRow {
                objectName: "manage_bindings_btn"
                visible: root.view.hasBindings
                text: "Links"
                iconName: "link"
                onClicked: root.view.openBindings()
            }
        }
        DeviceFirmwareSkin {
            control: root.view.firmware
        }
    }
}
