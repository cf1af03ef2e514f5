import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property FTPImageSync view

    frameOf: view

    Form {
        Section {
            RowLayout {
                spacing: Theme.margin

                IconBadge {
                    name: "system_update_alt"
                }
                FormRow {
                    objectName: "image_address"
                    label: "Firmware image"
                    detail: root.view.imageAddress || "No image is listed."
                }
            }
        }
        Section {
            title: "The gateway's FTP service"

            RowLayout {
                spacing: Theme.gap

                TextField {
                    objectName: "ftp_host"
                    Layout.preferredWidth: 5 * Theme.touch
                    label: "Host"
                    field: root.view.host
                }
                TextField {
                    objectName: "ftp_port"
                    Layout.fillWidth: false
                    Layout.preferredWidth: 2 * Theme.touch
                    label: "Port"
                    numeric: true
                    field: root.view.port
                }
            }
            FieldPair {
                TextField {
                    objectName: "ftp_username"
                    label: "User"
                    field: root.view.username
                }
                TextField {
                    objectName: "ftp_pass"
                    label: "Password"
                    secret: true
                    field: root.view.password
                }
            }
            TextField {
                objectName: "ftp_remote_path"
                label: "Remote folder"
                field: root.view.remotePath
            }
        }
        DefaultButtonSkin {
            objectName: "connect_btn"
            Layout.fillWidth: true
            enabled: root.view.canConnect
            text: "Connect and upload"
            onClicked: root.view.startPush()
        }
    }
}
