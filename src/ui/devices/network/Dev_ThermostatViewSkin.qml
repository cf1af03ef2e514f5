import QtQuick
import QtQuick.Layouts
import Vellune

DevicePage {
    id: root

    required property Dev_ThermostatView view

    deviceView: view
    editName: "edit_dev_btn"
    moreActions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        DeviceHeader {
            deviceView: root.view
        }
        Section {
            title: "Network address"

            Caption {
                Layout.fillWidth: true
                text: "Where the gateway reaches this thermostat on your home network."
                wrapMode: Text.Wrap
            }
            HostAndPort {
                host: root.view.host
                port: root.view.port
            }
        }
    }
}
