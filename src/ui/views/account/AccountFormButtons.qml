import QtQuick
import QtQuick.Layouts
import Vellune

// Cancel and the button that sends an account form, side by side.
RowLayout {
    id: root

    property alias submitName: submit.objectName
    property alias submitText: submit.text
    property alias cancelName: cancel.objectName

    signal submitted
    signal cancelled

    Layout.topMargin: Theme.smallGap
    spacing: Theme.gap

    DefaultButtonSkinGray {
        id: cancel

        Layout.fillWidth: true
        Layout.preferredWidth: 2
        text: "Cancel"
        onClicked: root.cancelled()
    }
    DefaultButtonSkin {
        id: submit

        Layout.fillWidth: true
        Layout.preferredWidth: 3
        onClicked: root.submitted()
    }
}
