import QtQuick
import QtQuick.Layouts
import Vellune

DevicePage {
    id: root

    required property Dev_CoordinatorView view

    deviceView: view
    editVisible: false

    Form {
        objectName: "container_group"
        enabled: !root.view.waiting

        DeviceHeader {
            deviceView: root.view
        }
        Section {
            title: "Network"

            RowLayout {
                spacing: Theme.gap

                Icon {
                    name: root.view.networkStarted ? "check_circle" : "remove_circle_outline"
                    color: root.view.networkStarted ? Theme.success : Theme.faint
                }
                Heading {
                    objectName: "detail_ntwk"
                    Layout.fillWidth: true
                    text: root.view.networkText
                }
            }
            RowLayout {
                objectName: "channel_container"
                visible: root.view.hasChannel
                spacing: 12

                TextField {
                    objectName: "channel_tf"
                    enabled: root.view.channelEditable
                    label: "Channel (11 to 26)"
                    numeric: true
                    field: root.view.channel
                }
                DefaultButtonSkin {
                    objectName: "start_ntwk_btn"
                    Layout.alignment: Qt.AlignBottom
                    Layout.preferredWidth: 152
                    enabled: root.view.canStart
                    text: root.view.startCaption
                    onClicked: root.view.startNetwork()
                }
            }
            Caption {
                objectName: "channel_note"
                Layout.fillWidth: true
                visible: root.view.hasChannel && text !== ""
                text: root.view.channelNote
                wrapMode: Text.Wrap
            }
        }
        Section {
            objectName: "discovery_group"
            title: "Device discovery"
            enabled: root.view.canDiscover

            RowLayout {
                spacing: 12

                TextField {
                    objectName: "discover_time_tf"
                    visible: !root.view.discovering
                    label: "Duration"
                    suffix: "s"
                    numeric: true
                    field: root.view.discoverTime
                }
                Labelled {
                    visible: root.view.discovering
                    label: "Seconds left"

                    Heading {
                        objectName: "discover_time_lb"
                        Layout.preferredHeight: Theme.touch
                        text: root.view.secondsLeft
                        color: Theme.accentText
                        font.pixelSize: Theme.fontValue
                    }
                }
                DefaultButtonSkin {
                    objectName: "device_discovery"
                    Layout.alignment: Qt.AlignBottom
                    Layout.preferredWidth: 152
                    text: root.view.discovering ? "Stop Discovery" : "Start Discovery"
                    onClicked: root.view.discover()
                }
            }
        }
        Section {
            title: "Maintenance"

            RadioAction {
                objectName: "query_group"
                visible: root.view.hasQuery
                detail: "Check that it answers, and read its version."

                DefaultButtonSkinGray {
                    objectName: "query_btn"
                    Layout.fillWidth: true
                    text: "Query " + root.view.radioName
                    onClicked: root.view.query()
                }
            }
            RadioAction {
                objectName: "soft_reset_group"
                visible: root.view.hasRestart
                detail: "Restart it. Devices and settings are kept."

                DefaultButtonSkinGray {
                    objectName: "soft_reset"
                    enabled: !root.view.awaiting
                    Layout.fillWidth: true
                    text: "Restart " + root.view.radioName
                    onClicked: root.view.restart()
                }
            }
            RadioAction {
                detail: "Delete its devices, areas and wizards."

                DefaultButtonSkinRed {
                    objectName: "hard_reset"
                    enabled: !root.view.awaiting
                    Layout.fillWidth: true
                    text: "Clear Data"
                    onClicked: root.view.clearData()
                }
            }
        }
        Section {
            title: "Firmware"
            visible: root.view.hasUpgrade || root.view.hasUrlUpgrade

            RadioAction {
                objectName: "get_ota_group"
                visible: root.view.hasUpgrade
                detail: "Install the maker's latest image over the air."

                DefaultButtonSkinGray {
                    objectName: "get_ota"
                    Layout.fillWidth: true
                    text: "Upgrade Firmware"
                    onClicked: root.view.upgrade()
                }
            }
            RowLayout {
                objectName: "url_ota_group"
                visible: root.view.hasUrlUpgrade
                spacing: 12

                TextField {
                    objectName: "url_ota_ti"
                    label: "Image from a URL"
                    prompt: "https://"
                    field: root.view.otaUrl
                    onAccepted: root.view.upgradeFromUrl()
                }
                DefaultButtonSkinGray {
                    objectName: "get_url_ota"
                    Layout.alignment: Qt.AlignBottom
                    text: "Install"
                    onClicked: root.view.upgradeFromUrl()
                }
            }
            RadioAction {
                objectName: "ota_notify_group"
                visible: root.view.hasUrlUpgrade
                detail: "Announce the loaded image, or withdraw it."

                DefaultButtonSkinGray {
                    objectName: "notify_ota"
                    Layout.fillWidth: true
                    text: "Notify"
                    onClicked: root.view.notifyUpgrade()
                }
                DefaultButtonSkinGray {
                    objectName: "invalidate_ota"
                    Layout.fillWidth: true
                    text: "Invalidate"
                    onClicked: root.view.invalidateUpgrade()
                }
            }
        }
    }
}
