import QtQuick
import QtQuick.Layouts
import Vellune

Section {
    id: root

    required property AccountForms forms
    property alias cancelName: buttons.cancelName

    signal submitted
    signal cancelled

    Label {
        Layout.fillWidth: true
        text: "Enter the email of your account, and we will send you instructions to set a new password."
        wrapMode: Text.Wrap
    }
    TextField {
        objectName: "recover_txt"
        label: "Email"
        field: root.forms.recoveryEmail
        onAccepted: root.submitted()
    }
    AccountFormButtons {
        id: buttons

        submitName: "recover_btn"
        submitText: "Send"
        onSubmitted: root.submitted()
        onCancelled: root.cancelled()
    }
}
