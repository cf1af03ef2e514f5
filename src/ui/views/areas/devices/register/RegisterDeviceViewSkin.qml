import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property RegisterDeviceView view

    frameOf: view
    actions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        Section {
            RowLayout {
                spacing: Theme.margin

                IconBadge {
                    name: "qr_code_2"
                }

                Caption {
                    Layout.fillWidth: true
                    text: "The address and the key are printed on the device's label."
                    wrapMode: Text.Wrap
                }
            }

            Divider {}

            TextField {
                objectName: "mac_tf"
                label: "MAC address"
                prompt: "16 hexadecimal digits"
                field: root.view.mac
            }

            TextField {
                objectName: "key_tf"
                label: "Key"
                prompt: "Hexadecimal digits"
                field: root.view.key
                onAccepted: root.view.save()
            }

            DefaultButtonSkinGray {
                objectName: "lookup_btn"
                Layout.alignment: Qt.AlignRight
                visible: root.view.lookupOffered
                text: "Look up key"
                onClicked: root.view.lookUp()
            }
        }
    }
}
