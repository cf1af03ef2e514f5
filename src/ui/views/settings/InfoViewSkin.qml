import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property InfoView view
    // The two maintenance buttons stand one above the other, so they share a width.
    readonly property real buttonWidth: Math.max(resetButton.implicitWidth, upgradeButton.implicitWidth)

    // A picture beside its children.
    component Facts: RowLayout {
        property alias iconName: badge.name
        default property alias lines: column.data

        spacing: Theme.margin

        data: [
            IconBadge {
                id: badge

                Layout.alignment: Qt.AlignTop
            },
            ColumnLayout {
                id: column

                spacing: Theme.smallGap
            }
        ]
    }
    component Fact: Label {
        Layout.fillWidth: true
        visible: text !== ""
        wrapMode: Text.Wrap
    }

    frameOf: view

    Form {
        Section {
            objectName: "gateway_info"
            visible: root.view.hasGateway
            title: "Gateway"

            Facts {
                iconName: "router"

                Fact {
                    objectName: "server_type"
                    text: root.view.serverType
                    font.weight: Font.Medium
                }
                Fact {
                    objectName: "server_version"
                    text: root.view.serverVersion
                    color: Theme.muted
                }
                Fact {
                    objectName: "server_mac"
                    text: root.view.serverMac
                    color: Theme.muted
                }
            }
        }
        Section {
            title: "Application"

            Facts {
                iconName: "devices"

                Fact {
                    objectName: "client_version"
                    text: root.view.clientVersion
                    font.weight: Font.Medium
                }
                Fact {
                    objectName: "current_capabilities"
                    text: root.view.operatingSystem
                    color: Theme.muted
                }
            }
        }
        Section {
            visible: root.view.hasGateway || root.view.upgradeOffered
            enabled: !root.view.resetting
            title: "Maintenance"

            FormRow {
                visible: root.view.hasGateway
                label: "Factory reset"
                detail: "Erases all the data on the gateway."

                DefaultButtonSkinRed {
                    id: resetButton

                    objectName: "factory_reset"
                    Layout.preferredWidth: root.buttonWidth
                    text: "Reset"
                    Accessible.name: "Factory reset"
                    onClicked: root.view.askForFactoryReset()
                }
            }
            // The offer comes late, so it goes last: no button moves under the user's finger.
            Divider {
                visible: root.view.hasGateway && root.view.upgradeOffered
            }
            FormRow {
                visible: root.view.upgradeOffered
                label: "Firmware"
                detail: "A newer version is available."

                DefaultButtonSkin {
                    id: upgradeButton

                    objectName: "upgrade_server"
                    Layout.preferredWidth: root.buttonWidth
                    text: "Upgrade"
                    onClicked: root.view.askForUpgrade()
                }
            }
        }
    }
}
