import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property EditSettingsView view

    objectName: "gateway_editor"
    frameOf: view
    backVisible: !view.tablet

    actions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        enabled: root.view.savable
        onClicked: root.view.save()
    }

    Form {
        Section {
            title: "Connection"

            TextField {
                objectName: "server_name_ti"
                label: "Name"
                field: root.view.name
            }
            FieldPair {
                TextField {
                    objectName: "private_host_ip_ti"
                    label: "Local address"
                    field: root.view.localHost
                }
                TextField {
                    objectName: "private_port_ti"
                    label: "Local port"
                    field: root.view.localPort
                    numeric: true
                }
            }
            FieldPair {
                TextField {
                    objectName: "host_ip_ti"
                    label: "Public address"
                    field: root.view.publicHost
                }
                TextField {
                    objectName: "port_ti"
                    label: "Public port"
                    field: root.view.publicPort
                    numeric: true
                }
            }
            TextField {
                objectName: "password_ti"
                label: "Password"
                field: root.view.password
                secret: true
            }
            RowLayout {
                spacing: Theme.gap

                TextButton {
                    objectName: "recover_password"
                    Layout.leftMargin: -Theme.gap
                    text: "Forgot password?"
                    enabled: root.view.isDefault
                    onClicked: root.view.recoverPassword()
                }
                Item {
                    Layout.fillWidth: true
                }
                DefaultButtonSkin {
                    objectName: "enableServerButton"
                    Layout.preferredWidth: 128
                    text: root.view.online ? "Disconnect" : "Connect"
                    enabled: !root.view.trying
                    onClicked: root.view.toggleConnection()
                }
            }
        }
        Section {
            title: "Gateway settings"

            FieldPair {
                columnSpacing: Theme.wideGap
                rowSpacing: Theme.gap
                enabled: root.view.online

                LinkRow {
                    objectName: "security_button"
                    Layout.preferredWidth: 1
                    text: "Security"
                    iconName: "lock"
                    onClicked: root.view.openSecurity()
                }
                LinkRow {
                    objectName: "location_button"
                    Layout.preferredWidth: 1
                    text: "Location"
                    iconName: "place"
                    onClicked: root.view.openLocation()
                }
                LinkRow {
                    objectName: "network_button"
                    Layout.preferredWidth: 1
                    text: "Network"
                    iconName: "settings_ethernet"
                    onClicked: root.view.openNetwork()
                }
                LinkRow {
                    objectName: "info_button"
                    Layout.preferredWidth: 1
                    text: "Information"
                    iconName: "info"
                    onClicked: root.view.openInfo()
                }
            }
        }
    }
}
