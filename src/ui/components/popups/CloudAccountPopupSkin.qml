import QtQuick
import QtQuick.Layouts
import Vellune

Rectangle {
    id: root

    required property CloudAccountPopup control
    readonly property bool wide: width >= Theme.menuPaneWidth + Theme.narrowWidth
    readonly property bool isNewAccount: control.currentState === CloudAccountPopup.AfterRegister

    objectName: "account_popup"
    visible: control.open
    color: Theme.page
    Accessible.role: Accessible.Dialog
    Accessible.name: control.title

    Rectangle {
        id: brand

        width: root.wide ? Theme.menuPaneWidth : root.width
        height: root.wide ? root.height : Theme.barHeight
        color: Theme.bar

        GridLayout {
            x: root.wide ? Math.round((brand.width - width) / 2) : Theme.margin
            y: Math.round((brand.height - height) / 2)
            columns: root.wide ? 1 : 2
            columnSpacing: 12
            rowSpacing: Theme.gap

            Icon {
                Layout.alignment: Qt.AlignCenter
                name: "home"
                size: root.wide ? 3 * Theme.iconSize : Theme.iconSize
                color: Theme.accent
            }
            Label {
                Layout.alignment: Qt.AlignCenter
                text: "Vellune"
                color: Theme.inverse
                font.pixelSize: root.wide ? 2 * Theme.fontHeading : Theme.fontTitle
                font.weight: Font.DemiBold
            }
            Label {
                Layout.alignment: Qt.AlignCenter
                visible: root.wide
                text: "Your home, from anywhere."
                color: Theme.hint
            }
        }
    }
    Item {
        anchors.fill: parent
        anchors.leftMargin: root.wide ? brand.width : 0
        anchors.topMargin: root.wide ? 0 : brand.height

        Form {
            objectName: "scroller_comp"
            maximumWidth: 400
            centred: root.wide

            RowLayout {
                Layout.leftMargin: Theme.smallGap
                Layout.fillHeight: false
                spacing: Theme.gap

                Label {
                    objectName: "title_label"
                    Layout.fillWidth: true
                    text: root.control.title
                    font.pixelSize: Theme.fontValue
                    font.weight: Font.DemiBold
                }
                Spinner {
                    visible: root.control.busy
                }
                IconButton {
                    objectName: "close_icon"
                    Layout.margins: -10
                    Layout.leftMargin: 0
                    visible: root.control.currentState === CloudAccountPopup.Nogateways
                    text: "Close"
                    iconName: "close"
                    color: Theme.muted
                    onClicked: root.control.dismiss()
                }
            }
            Caption {
                objectName: "busy_text"
                Layout.leftMargin: Theme.smallGap
                // The loading card says it itself.
                visible: root.control.busy && root.control.currentState !== CloudAccountPopup.Loading
                text: root.control.busyText
            }
            ColumnLayout {
                objectName: "main_gr"
                enabled: !root.control.busy
                spacing: Theme.gap

                AccountLoginForm {
                    visible: root.control.currentState === CloudAccountPopup.Default
                    forms: root.control.forms
                    recoveryLinkName: "recover_button1"
                    onSubmitted: root.control.logIn()
                    onRecoveryWanted: root.control.openRecovery()
                    onAccountWanted: root.control.openRegistration()
                    onExplanationWanted: root.control.explain()
                }
                TextButton {
                    objectName: "cancel_label1"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.control.currentState === CloudAccountPopup.Default
                    text: "Add a gateway without an account"
                    onClicked: root.control.addManually()
                }
                AccountProfileForm {
                    objectName: "main_group"
                    visible: root.control.currentState === CloudAccountPopup.Register
                    forms: root.control.forms
                    onSubmitted: root.control.createAccount()
                    onCancelled: root.control.backToLogin()
                }
                AccountRecoveryForm {
                    visible: root.control.currentState === CloudAccountPopup.Recover
                    forms: root.control.forms
                    cancelName: "cancel_recover_btn"
                    onSubmitted: root.control.recoverPassword()
                    onCancelled: root.control.backToLogin()
                }
                Section {
                    visible: root.control.currentState === CloudAccountPopup.Info

                    IconBadge {
                        name: "cloud"
                    }
                    Label {
                        objectName: "info_txt"
                        Layout.fillWidth: true
                        text: root.control.forms.whyAnAccount
                        wrapMode: Text.Wrap
                    }
                    DefaultButtonSkinGray {
                        objectName: "info_back"
                        Layout.fillWidth: true
                        text: "Back"
                        onClicked: root.control.backToLogin()
                    }
                }
                Section {
                    visible: root.control.currentState === CloudAccountPopup.Loading

                    RowLayout {
                        spacing: 12

                        IconBadge {
                            name: "cloud_download"
                        }
                        Label {
                            Layout.fillWidth: true
                            text: root.control.busy ? root.control.busyText : "Loading your gateways..."
                            wrapMode: Text.Wrap
                        }
                    }
                }
                Section {
                    visible: root.isNewAccount || root.control.currentState === CloudAccountPopup.Nogateways

                    IconBadge {
                        name: "router"
                    }
                    Heading {
                        Layout.fillWidth: true
                        text: root.isNewAccount ? "Your account is ready." : "Your account has no gateways yet."
                        wrapMode: Text.Wrap
                    }
                    Label {
                        Layout.fillWidth: true
                        text: "Switch your gateway on and connect it to this network, and we will find it for you."
                        color: Theme.muted
                        wrapMode: Text.Wrap
                    }
                    DefaultButtonSkin {
                        objectName: "discover_btn"
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.smallGap
                        text: "Discover Gateways"
                        iconName: "search"
                        onClicked: root.control.discover()
                    }
                    RowLayout {
                        spacing: 12

                        Divider {}
                        Caption {
                            text: "or"
                        }
                        Divider {}
                    }
                    DefaultButtonSkinGray {
                        objectName: "cancel_button1"
                        Layout.fillWidth: true
                        text: "Add Manually"
                        iconName: "keyboard"
                        onClicked: root.control.addManually()
                    }
                }
            }
        }
    }
}
