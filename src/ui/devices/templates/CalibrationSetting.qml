import QtQuick
import QtQuick.Layouts
import Vellune

// One number of a load controller's calibration, with its own Save button.
RowLayout {
    id: root

    required property FormField field
    property alias label: input.label
    property alias prompt: input.prompt
    property alias inputName: input.objectName
    property alias buttonName: button.objectName

    signal saved

    spacing: Theme.gap

    TextField {
        id: input

        field: root.field
        decimal: true
        onAccepted: root.saved()
    }
    DefaultButtonSkin {
        id: button

        Layout.alignment: Qt.AlignBottom
        Layout.fillWidth: false
        text: "Save"
        Naming.part: "Save " + root.label
        onClicked: root.saved()
    }
}
