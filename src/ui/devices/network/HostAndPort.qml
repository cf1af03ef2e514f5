import QtQuick
import QtQuick.Layouts
import Vellune

// A host and its port, on one line of a form.
RowLayout {
    property alias host: hostField.field
    property alias hostLabel: hostField.label
    property alias port: portField.field

    Layout.fillHeight: false
    spacing: 12

    TextField {
        id: hostField

        objectName: "host_ti"
        label: "Host or IP address"
    }
    TextField {
        id: portField

        objectName: "port_ti"
        Layout.fillWidth: false
        Layout.preferredWidth: 80
        label: "Port"
        numeric: true
    }
}
