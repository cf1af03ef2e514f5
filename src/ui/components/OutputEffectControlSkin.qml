import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property OutputEffectControl control

    spacing: Theme.smallGap

    Caption {
        objectName: "title_tf"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.control.title
    }
    StatesButtonSkin {
        Layout.fillWidth: true
        Layout.preferredWidth: 68
        control: root.control.statesButton
        Accessible.name: root.control.title + ": " + text
    }
}
