import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property SecuritySettingsView view

    objectName: "security_page"
    frameOf: view

    actions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        Section {
            title: "PIN"

            TextField {
                objectName: "pin_txt"
                label: "New PIN"
                field: root.view.pin
                secret: true
                numeric: true
            }
            Labelled {
                objectName: "pin_group"
                visible: root.view.pin.text !== ""

                TextField {
                    objectName: "confirm_pin_txt"
                    label: "Confirm the PIN"
                    field: root.view.pinConfirmation
                    secret: true
                    numeric: true
                }
            }
            Caption {
                Layout.fillWidth: true
                text: "Four digits, asked for before locks and these settings."
                wrapMode: Text.Wrap
            }
        }
        Section {
            title: "Gateway password"

            TextField {
                objectName: "pass_txt"
                label: "New password"
                field: root.view.password
                secret: true
            }
            Labelled {
                objectName: "pass_group"
                visible: root.view.password.text !== ""

                TextField {
                    objectName: "confirm_pass_txt"
                    label: "Confirm the password"
                    field: root.view.passwordConfirmation
                    secret: true
                }
            }
            Caption {
                Layout.fillWidth: true
                text: "Leave it empty to keep the current password."
                wrapMode: Text.Wrap
            }
        }
        Section {
            title: "Password recovery"

            TextField {
                objectName: "email_name_ti"
                label: "Recovery email"
                field: root.view.email
            }
            Caption {
                Layout.fillWidth: true
                text: "If you forget the password, a temporary one is sent here."
                wrapMode: Text.Wrap
            }
        }
    }
}
