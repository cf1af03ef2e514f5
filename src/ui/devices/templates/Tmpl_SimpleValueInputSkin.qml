pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property Tmpl_SimpleValueInput control

    ControlPart {
        shown: root.control.editing

        RuleValueForm {
            rule: root.control

            TextField {
                objectName: "value_tf"
                label: "Value"
                field: root.control.input
                decimal: true
                suffix: root.control.unit
                // The focus also goes while the skin is being destroyed.
                onEditingFinished: root?.control.finishTyping()
            }
            Caption {
                objectName: "value_refused"
                Layout.fillWidth: true
                visible: root.control.refused
                text: "This is not a valid value. The one above is kept."
                color: Theme.danger
                wrapMode: Text.Wrap
            }
        }
    }
}
