import QtQuick
import QtQuick.Layouts
import Vellune

DevicePage {
    id: root

    required property Dev_MessengerView view

    deviceView: view
    moreActions: BarButton {
        objectName: "save_btn"
        enabled: root.view.loaded
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        enabled: root.view.loaded

        DeviceHeader {
            deviceView: root.view
        }
        Section {
            title: "Outgoing mail"

            Caption {
                Layout.fillWidth: true
                text: "The gateway sends the e-mails of your wizards through this account."
                wrapMode: Text.Wrap
            }
            HostAndPort {
                hostLabel: "Mail server"
                host: root.view.server
                port: root.view.port
            }
            FieldPair {
                TextField {
                    objectName: "user_ti"
                    label: "User name"
                    field: root.view.username
                }
                TextField {
                    objectName: "pass_ti"
                    label: "Password"
                    secret: true
                    field: root.view.password
                }
            }
        }
    }
}
