import QtQuick
import QtQuick.Layouts
import Vellune

// A box with its `text` beside it. Give it a `field`, or bind `checked` and handle `toggled`.
Tappable {
    id: root

    property FormField field
    property string iconName: checked ? "check_box" : "check_box_outline_blank"

    rightPadding: Theme.gap
    checkable: true
    checked: field ? field.on : false
    Accessible.role: Accessible.CheckBox
    onToggled: field?.edit(checked)

    contentItem: RowLayout {
        spacing: Theme.gap

        Icon {
            name: root.iconName
            color: root.checked ? Theme.accent : Theme.muted
        }
        Label {
            Layout.fillWidth: true
            text: root.text
        }
    }
}
