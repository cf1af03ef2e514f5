import QtQuick
import QtQuick.Layouts
import Vellune

// A value between a minus and a plus button. `label` names it for assistive tools.
RowLayout {
    id: root

    property string label
    property string text
    property color color: Theme.ink

    signal decreased
    signal increased

    Layout.fillWidth: false
    Layout.fillHeight: false
    spacing: Theme.smallGap

    IconButton {
        objectName: "down"
        text: ("Decrease " + root.label).trim()
        iconName: "remove"
        fill: Theme.page
        onClicked: root.decreased()
    }
    Label {
        objectName: "text_value"
        Layout.minimumWidth: 40
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        color: root.color
        opacity: enabled ? 1 : Theme.disabledOpacity
        font.pixelSize: Theme.fontValue
    }
    IconButton {
        objectName: "up"
        text: ("Increase " + root.label).trim()
        iconName: "add"
        fill: Theme.page
        onClicked: root.increased()
    }
}
