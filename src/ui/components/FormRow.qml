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

    // Not a layout: a nested one keeps the places that its wrapped texts had at an earlier width.
    Column {
        Layout.fillWidth: true
        Layout.preferredWidth: Math.ceil(Math.max(labelText.implicitWidth, detailText.implicitWidth))
        Layout.minimumWidth: Math.min(Layout.preferredWidth, 96)
        spacing: 2
        opacity: enabled ? 1 : Theme.disabledOpacity

        Label {
            id: labelText

            width: parent.width
            height: Math.max(implicitHeight, root.detail === "" ? 28 : 0)
            text: root.label
            wrapMode: Text.Wrap
        }
        Caption {
            id: detailText

            width: parent.width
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
