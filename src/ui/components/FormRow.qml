import QtQuick
import QtQuick.Layouts
import Vellune

// A line of a section: `label` over `detail`, then a `value` to read or its children to work.
RowLayout {
    id: root

    property string label
    property string detail
    property string value

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    ColumnLayout {
        Layout.minimumWidth: Math.min(implicitWidth, 96)
        Layout.fillHeight: false
        spacing: 2
        opacity: enabled ? 1 : Theme.disabledOpacity

        Label {
            Layout.fillWidth: true
            Layout.minimumHeight: root.detail === "" ? 28 : 0
            text: root.label
            wrapMode: Text.Wrap
        }
        Caption {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.detail
            wrapMode: Text.Wrap
        }
    }
    Label {
        objectName: "value"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.value
        color: Theme.muted
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
    }
}
