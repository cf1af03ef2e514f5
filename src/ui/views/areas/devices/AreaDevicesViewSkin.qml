pragma ComponentBehavior: Bound

import QtQuick
import Vellune

Page {
    id: root

    required property AreaDevicesView view

    objectName: "area_devices"
    frameOf: view
    backVisible: !view.tablet

    actions: BarButton {
        objectName: "edit_area_button"
        text: "Edit Area"
        iconName: "edit"
        onClicked: root.view.editArea()
    }
    menu: Component {
        CalloutMenu {
            onAboutToShow: root.view.menuOpening()

            MenuEntry {
                objectName: "add_device_button"
                text: "Add a Device"
                iconName: "add"
                onTriggered: root.view.addDevice()
            }
            MenuEntry {
                objectName: "add_existing_device"
                available: !root.view.localArea
                text: "Add an Existing Device"
                iconName: "playlist_add"
                onTriggered: root.view.addExistingDevice()
            }
            MenuEntry {
                objectName: "manual_update_btn"
                text: "Refresh"
                iconName: "refresh"
                onTriggered: root.view.manual_update()
            }
            MenuEntry {
                objectName: "discover_device"
                available: root.view.discovering
                text: "Stop Discovering"
                iconName: "sensors_off"
                onTriggered: root.view.askAboutDiscovery()
            }
        }
    }

    EmptyState {
        visible: root.view.empty
        iconName: "devices_other"
        title: "No devices yet"
        text: "Add one from the menu."
    }
    CardList {
        id: list

        objectName: "device_list"
        anchors.fill: parent
        model: root.view.rows

        delegate: DeviceItemRendererSkin {
            id: row

            width: list.width - list.leftMargin - list.rightMargin
            Component.onCompleted: device.showIn(row, list.contentY > list.originY)
        }
    }
}
