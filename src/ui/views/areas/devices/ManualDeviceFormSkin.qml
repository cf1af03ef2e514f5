import QtQuick
import QtQuick.Layouts
import Vellune

Section {
    id: root

    required property ManualDeviceForm control
    readonly property bool insteon: control.state === ManualDeviceForm.INSTEON_STATE
    readonly property bool x10: control.state === ManualDeviceForm.X10_STATE
    readonly property bool camera: control.state === ManualDeviceForm.IPCAMERA_STATE

    title: "Connection"

    DropDown {
        objectName: "device_type_spinner"
        label: "Device type"
        model: root.control.kinds
        field: root.control.kind
    }

    TextField {
        objectName: "id_tf"
        visible: root.insteon
        label: "INSTEON Id *"
        prompt: "1A.2B.3C"
        field: root.control.insteonId
    }
    DropDown {
        objectName: "category_ds"
        visible: root.insteon
        label: "Category"
        model: root.control.categories
        field: root.control.category
    }

    RowLayout {
        visible: root.x10
        spacing: 12

        DropDown {
            objectName: "house_code"
            label: "House code"
            model: root.control.houseCodes
            field: root.control.houseCode
        }
        DropDown {
            objectName: "unit_code"
            label: "Unit code"
            model: root.control.unitCodes
            field: root.control.unitCode
        }
    }
    DropDown {
        objectName: "x10_type"
        visible: root.x10 && root.control.hasX10Types
        label: "Module"
        model: root.control.x10Types
        field: root.control.x10Type
    }

    RowLayout {
        visible: root.control.networked
        spacing: 12

        TextField {
            objectName: root.control.fieldPrefix + "_host"
            label: "Host *"
            field: root.control.host
        }
        TextField {
            objectName: root.control.fieldPrefix + "_port"
            Layout.fillWidth: false
            Layout.preferredWidth: 88
            label: "Port *"
            numeric: true
            field: root.control.port
        }
    }
    DropDown {
        objectName: "thermostat_type"
        visible: root.control.state === ManualDeviceForm.IPTHERMOSTAT_STATE
        label: "Model"
        model: root.control.thermostatTypes
        field: root.control.thermostatType
    }
    DropDown {
        objectName: "wemo_type"
        visible: root.control.state === ManualDeviceForm.WEMO_STATE
        label: "Model"
        model: root.control.wemoTypes
        field: root.control.wemoType
    }

    TextField {
        objectName: "ip_camera_path"
        visible: root.camera
        label: "Picture path *"
        prompt: "/snapshot.cgi"
        field: root.control.picturePath
    }
    TextField {
        objectName: "ip_camera_control_path"
        visible: root.camera
        label: "Control path"
        field: root.control.controlPath
    }
    TextField {
        objectName: "ip_camera_username"
        visible: root.camera
        label: "User name"
        field: root.control.username
    }
    TextField {
        objectName: "ip_camera_password"
        visible: root.camera
        label: "Password"
        secret: true
        field: root.control.password
    }
    SwitchRow {
        objectName: "ip_camera_upside_down_cb"
        visible: root.camera
        label: "Mounted upside down"
        field: root.control.upsideDown
    }
}
