import QtQuick
import QtQuick.Layouts
import Vellune

// One named value of a record.
RowLayout {
    id: root

    required property string title
    required property string description

    objectName: "entry_" + title
    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredHeight: 30
    Layout.leftMargin: Theme.smallGap
    Layout.rightMargin: Theme.smallGap
    spacing: Theme.margin

    Caption {
        text: root.title
    }
    Caption {
        Layout.fillWidth: true
        text: root.description
        color: Theme.ink
        horizontalAlignment: Text.AlignRight
        font.weight: Font.Medium
    }
}
