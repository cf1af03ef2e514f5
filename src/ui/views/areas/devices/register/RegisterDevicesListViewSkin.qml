pragma ComponentBehavior: Bound

import QtQuick
import Vellune

Page {
    id: root

    required property RegisterDevicesListView view

    frameOf: view
    actions: [
        BarButton {
            objectName: "keys_button"
            text: root.view.keysShown ? "Hide keys" : "Show keys"
            iconName: root.view.keysShown ? "visibility_off" : "visibility"
            onClicked: root.view.keysShown = !root.view.keysShown
        },
        BarButton {
            objectName: "add_button"
            text: "Register a device"
            iconName: "add"
            onClicked: root.view.addDevice()
        }
    ]

    CardList {
        objectName: "devices_list"
        anchors.fill: parent
        enabled: !root.view.requesting
        model: root.view.devices

        delegate: RegisteredDeviceItemRenderer {
            required property int index

            keyShown: root.view.keysShown
            onDeleteConfirmed: root.view.deleteDevice(index)
        }
    }

    EmptyState {
        visible: root.view.empty
        iconName: "vpn_key"
        title: "No registered devices"
        text: "A Smart Energy device can join once it is registered with its address and key."
    }
}
