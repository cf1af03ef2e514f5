import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property AccountView view

    objectName: "account"
    frameOf: view

    Form {
        objectName: "main_gr"
        maximumWidth: Theme.narrowWidth

        ColumnLayout {
            Layout.leftMargin: Theme.smallGap
            visible: root.view.signInShown
            spacing: 2

            Heading {
                Layout.fillWidth: true
                text: "Log in to Quenlith cloud"
            }
            Caption {
                Layout.fillWidth: true
                text: "Reach your gateways from anywhere."
            }
        }
        AccountLoginForm {
            visible: root.view.signInShown
            forms: root.view.forms
            recoveryLinkName: "recover_account"
            onSubmitted: root.view.logIn()
            onRecoveryWanted: root.view.openRecovery()
            onAccountWanted: root.view.createAccount()
            onExplanationWanted: root.view.explain()
        }
        AccountProfileForm {
            visible: root.view.currentState === AccountView.Register
            title: updating ? "Your profile" : "New account"
            forms: root.view.forms
            updating: root.view.updating
            withUnit: true
            compact: true
            onSubmitted: root.view.saveProfile()
            onCancelled: root.view.cancel()
        }
        AccountRecoveryForm {
            visible: root.view.currentState === AccountView.Recover
            title: "Recover password"
            forms: root.view.forms
            cancelName: "cancel_recover"
            onSubmitted: root.view.recoverPassword()
            onCancelled: root.view.cancel()
        }
        Section {
            visible: root.view.currentState === AccountView.Logged

            RowLayout {
                spacing: 12

                IconBadge {
                    name: "person"
                }
                ColumnLayout {
                    spacing: 2

                    Heading {
                        objectName: "logged_txt"
                        Layout.fillWidth: true
                        text: root.view.loggedText
                    }
                    Caption {
                        Layout.fillWidth: true
                        text: root.view.accountEmail
                    }
                }
            }
            Divider {}
            LinkRow {
                objectName: "edit_btn"
                text: "Edit Profile"
                iconName: "edit"
                onClicked: root.view.editProfile()
            }
            LinkRow {
                objectName: "logout_btn0"
                text: "Log Out"
                iconName: "logout"
                onClicked: root.view.logOut()
            }
        }
        Section {
            visible: root.view.signInShown || root.view.currentState === AccountView.Logged
            title: "Gateways"

            LinkRow {
                objectName: "import_btn"
                visible: root.view.currentState === AccountView.Logged
                text: "Import from Account"
                iconName: "cloud_download"
                onClicked: root.view.importGateways()
            }
            LinkRow {
                objectName: "discover_btn"
                text: "Discover Gateways"
                iconName: "search"
                onClicked: root.view.discover()
            }
            LinkRow {
                objectName: "add_manual_btn"
                text: "Add Manually"
                iconName: "keyboard"
                onClicked: root.view.addManually()
            }
        }
    }
}
