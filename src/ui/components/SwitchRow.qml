import QtQuick
import Vellune

// A labelled on/off switch. Give it a `field`, or bind `checked` and handle `toggled`.
FormRow {
    id: root

    property FormField field
    property bool checked: field ? field.on : false

    signal toggled(bool on)

    ToggleSkinOnOff {
        objectName: "switch"
        text: root.label
        checked: root.checked
        onToggled: {
            const on = checked;
            checked = Qt.binding(() => root.checked);
            root.field?.edit(on);
            root.toggled(on);
        }
    }
}
