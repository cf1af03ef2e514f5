import QtQuick
import QtQuick.Layouts
import Vellune

Section {
    id: root

    required property DeviceFirmware control

    objectName: "firmware_group"
    visible: control.versions !== ""
    title: "Firmware"

    Label {
        objectName: "device_address_tf1"
        Layout.fillWidth: true
        topPadding: Theme.smallGap
        text: root.control.versions
        wrapMode: Text.Wrap
        lineHeight: 1.35
    }
    Label {
        objectName: "upgrade_under_way"
        Layout.fillWidth: true
        visible: root.control.upgradeUnderWay
        text: "The device is installing the upgrade."
        color: Theme.muted
        wrapMode: Text.Wrap
    }
    DefaultButtonSkin {
        objectName: "update_fw_btn"
        visible: root.control.upgradeOffered
        text: "Upgrade firmware"
        iconName: "system_update_alt"
        onClicked: root.control.upgrade()
    }
    GridLayout {
        visible: root.control.chargerCommands
        columns: root.width < Theme.narrowWidth ? 1 : 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        DefaultButtonSkinGray {
            objectName: "update_charger100_btn"
            Layout.fillWidth: true
            text: "Load image 100"
            enabled: !root.control.commandingCharger
            onClicked: root.control.loadChargerImage100()
        }
        DefaultButtonSkinGray {
            objectName: "update_charger101_btn"
            Layout.fillWidth: true
            text: "Load image 101"
            enabled: !root.control.commandingCharger
            onClicked: root.control.loadChargerImage101()
        }
        DefaultButtonSkinGray {
            objectName: "update_evseforce_btn"
            Layout.fillWidth: true
            text: "Force EVSE update"
            enabled: !root.control.commandingCharger
            onClicked: root.control.evseForceUpdate()
        }
    }
}
