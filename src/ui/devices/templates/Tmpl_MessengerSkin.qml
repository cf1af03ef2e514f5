pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property Tmpl_Messenger control

    ControlPart {
        shown: root.control.currentState === "Effect"

        ColumnLayout {
            spacing: 12

            Heading {
                text: "Send an e-mail"
            }
            TextField {
                objectName: "to_ti"
                label: "To"
                field: root.control.recipient
            }
            TextField {
                objectName: "subject_ti"
                label: "Subject"
                field: root.control.subject
            }
            TextArea {
                objectName: "message_ta"
                label: "Message"
                field: root.control.message
            }
        }
    }
}
