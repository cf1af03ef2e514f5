import QtQuick
import QtQuick.Layouts
import Vellune

Dialog {
    id: root

    required property MessagePopup control
    readonly property bool addDevice: control.kind === MessagePopup.ADD_NEW_DEVICE_TYPE

    // Enter acknowledges a message, but never answers a question that has just taken its place.
    function placeFocus() {
        if (!opened)
            return;
        contentItem.forceActiveFocus();
        if (!control.closeIcon && !control.busy)
            okButton.forceActiveFocus();
    }

    objectName: "message_popup"
    z: 2
    visible: control.open
    title: control.title
    busy: control.busy
    closeIcon: control.closeIcon
    onDismissed: control.dismiss()
    onOpened: placeFocus()

    buttons: [
        DefaultButtonSkinGray {
            objectName: "ok_button0"
            width: 90
            visible: root.control.busyButton
            text: "Close"
            onClicked: root.control.dismiss()
        },
        DefaultButtonSkinGray {
            objectName: "no_button"
            visible: root.control.yesNo
            text: "No"
            onClicked: root.control.decline()
        },
        DefaultButtonSkin {
            id: okButton

            objectName: "ok_button"
            visible: !root.addDevice
            enabled: !root.control.busy
            text: root.control.yesNo ? "Yes" : "OK"
            onClicked: root.control.accept()
        }
    ]

    Connections {
        function onChanged() {
            root.placeFocus();
        }

        target: root.control
    }
    Label {
        objectName: "message_label"
        Layout.fillWidth: true
        visible: !root.addDevice
        text: root.control.message.trim()
        color: Theme.muted
        wrapMode: Text.Wrap
        lineHeight: 1.15
    }
    DefaultButtonSkin {
        objectName: "discover_devices_button"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        visible: root.addDevice
        text: "Discover Devices"
        iconName: "radar"
        onClicked: root.control.discoverDevices()
    }
    DefaultButtonSkin {
        objectName: "add_manually_button"
        Layout.fillWidth: true
        visible: root.addDevice
        text: "Add Manually"
        iconName: "edit"
        onClicked: root.control.addManually()
    }
}
