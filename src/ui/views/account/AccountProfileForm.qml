import QtQuick
import QtQuick.Layouts
import Vellune

// A new account or, when `updating`, the profile of the present one.
Section {
    id: root

    required property AccountForms forms
    property bool updating: false
    property bool withUnit: false
    // The confirmation shows only while there is a password to confirm.
    property bool compact: false

    signal submitted
    signal cancelled

    RowLayout {
        spacing: 12

        TextField {
            objectName: "fn_txt"
            Layout.preferredWidth: 1
            label: "First name"
            field: root.forms.firstName
        }
        TextField {
            objectName: "ln_txt"
            Layout.preferredWidth: 1
            label: "Last name"
            field: root.forms.lastName
        }
    }
    TextField {
        objectName: "em_txt"
        label: "Email"
        field: root.forms.email
        enabled: !root.updating
    }
    TextField {
        objectName: "reg_pass1_txt"
        label: root.updating ? "New password" : "Password"
        prompt: root.updating ? "Leave empty to keep it" : "At least 8 characters"
        field: root.forms.newPassword
        secret: true
    }
    Labelled {
        objectName: "id_confirmpwd_grp"
        visible: !root.compact || root.forms.newPassword.text !== ""

        TextField {
            objectName: "reg_pass2_txt"
            label: "Confirm the password"
            field: root.forms.confirmation
            secret: true
            onAccepted: root.submitted()
        }
    }
    Labelled {
        visible: root.withUnit
        label: "Temperature unit"

        Segments {
            objectName: "temp_spinner"
            model: root.forms.unitNames
            currentIndex: root.forms.unit.index
            onActivated: index => root.forms.unit.edit(index)
        }
    }
    AccountFormButtons {
        submitName: "reg_btn"
        submitText: root.updating ? "Save" : "Register"
        cancelName: "cancel_reg_btn"
        onSubmitted: root.submitted()
        onCancelled: root.cancelled()
    }
}
