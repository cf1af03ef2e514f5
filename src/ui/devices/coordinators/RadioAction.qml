import QtQuick
import QtQuick.Layouts
import Vellune

// What an operation does, and as the child its button: beside the text, or beneath it on a phone.
Item {
    id: root

    property alias detail: caption.text
    default property alias content: slot.data
    readonly property bool stacked: width < Theme.narrowWidth

    Layout.fillWidth: true
    implicitHeight: slot.y + slot.height

    Caption {
        id: caption

        y: root.stacked ? 0 : Math.round((slot.height - height) / 2)
        width: root.stacked ? root.width : slot.x - Theme.margin
    }
    RowLayout {
        id: slot

        x: root.width - width
        y: root.stacked ? caption.height + Theme.smallGap : 0
        width: root.stacked ? root.width : Theme.narrowWidth / 2
        height: Theme.touch
        spacing: Theme.gap
    }
}
