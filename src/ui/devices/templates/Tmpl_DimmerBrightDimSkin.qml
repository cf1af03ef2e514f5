import QtQuick
import QtQuick.Layouts
import Vellune

RowLayout {
    id: root

    required property Tmpl_DimmerBrightDim control
    readonly property bool inRow: control.currentState === "Device"

    spacing: Theme.gap

    IconButton {
        objectName: "left_btn"
        visible: root.inRow
        text: "dim"
        iconName: "brightness_low"
        fill: Theme.page
        onClicked: root.control.dim()
    }
    IconButton {
        objectName: "right_btn"
        visible: root.inRow
        text: "brighten"
        iconName: "brightness_high"
        fill: Theme.page
        onClicked: root.control.brighten()
    }
    Caption {
        objectName: "label_effect"
        Layout.fillWidth: true
        visible: !root.inRow
        text: "The light changes by one step."
        wrapMode: Text.Wrap
    }
}
