import QtQuick
import QtQuick.Layouts
import Vellune

// The login, and under it the way to a new account.
ColumnLayout {
    id: root

    required property AccountForms forms
    property alias recoveryLinkName: recoveryLink.objectName

    signal submitted
    signal recoveryWanted
    signal accountWanted
    signal explanationWanted

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.margin

    Section {
        objectName: "log_in_group"

        TextField {
            objectName: "username_txt"
            label: "Email"
            field: root.forms.username
            onAccepted: password.input.forceActiveFocus()
        }
        TextField {
            id: password

            objectName: "pass_txt"
            label: "Password"
            field: root.forms.password
            secret: true
            onAccepted: root.submitted()
        }
        SwitchRow {
            objectName: "check_box"
            Layout.topMargin: -Theme.smallGap
            Layout.bottomMargin: -Theme.smallGap
            label: "Remember me"
            field: root.forms.remember
        }
        DefaultButtonSkin {
            objectName: "login_btn"
            Layout.fillWidth: true
            text: "Log In"
            onClicked: root.submitted()
        }
        TextButton {
            id: recoveryLink

            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -Theme.gap
            Layout.bottomMargin: -Theme.gap
            text: "Forgot your password?"
            onClicked: root.recoveryWanted()
        }
    }
    RowLayout {
        spacing: Theme.gap

        DefaultButtonSkinGray {
            objectName: "create_account"
            Layout.fillWidth: true
            text: "Create an Account"
            iconName: "cloud"
            onClicked: root.accountWanted()
        }
        IconButton {
            objectName: "info_btn"
            text: "Why create an account?"
            iconName: "info_outline"
            color: Theme.muted
            onClicked: root.explanationWanted()
        }
    }
}
