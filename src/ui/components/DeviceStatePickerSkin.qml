import QtQuick
import QtQuick.Layouts
import Vellune

// The device with its lock, its states and the chosen state's control. It goes into a `Section`.
ColumnLayout {
    id: root

    required property DeviceStatePicker picker
    property string stateLabel: "State"

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 12

    RowLayout {
        spacing: Theme.gap

        DropDown {
            objectName: "device_list"
            enabled: !root.picker.locked
            label: "Device"
            prompt: "Choose a device"
            model: root.picker.deviceNames
            currentIndex: root.picker.deviceIndex
            onActivated: index => root.picker.chooseDevice(index)
        }
        ToggleSkinLocked {
            objectName: "lock_toggle"
            Layout.alignment: Qt.AlignBottom
            text: "Lock the device"
            checked: root.picker.locked
            onToggled: root.picker.setLocked(checked)
        }
    }
    DropDown {
        objectName: "sel_dev_states"
        visible: root.picker.stateNames.length > 0
        label: root.stateLabel
        prompt: "As stored"
        model: root.picker.stateNames
        currentIndex: root.picker.stateIndex
        onActivated: index => root.picker.chooseState(index)
    }
    Caption {
        objectName: "device_note"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.picker.note
        wrapMode: Text.Wrap
    }
    ControlHost {
        objectName: "component_holder"
        Layout.fillWidth: true
        control: root.picker.control
    }
}
