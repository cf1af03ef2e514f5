import QtQuick
import QtQuick.Layouts
import Vellune

RowLayout {
    id: root

    required property HouseCodeField field
    property alias fieldName: letter.objectName
    property alias buttonName: button.objectName

    Layout.fillHeight: false
    enabled: field.available
    spacing: Theme.gap

    TextField {
        id: letter

        label: "House code (A to P)"
        field: root.field
        maximumLength: 1
        onAccepted: root.field.save()
    }
    DefaultButtonSkin {
        id: button

        Layout.alignment: Qt.AlignBottom
        text: "Save"
        onClicked: root.field.save()
    }
}
