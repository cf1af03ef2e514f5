import QtQuick
import QtQuick.Layouts
import Vellune

// Its children under a `label`.
ColumnLayout {
    id: root

    property string label

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.smallGap

    Caption {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.label
    }
}
