import QtQuick
import QtQuick.Layouts
import Vellune

// A titled card of a form. Its children stand in a column.
ColumnLayout {
    id: root

    property string title
    // Small buttons at the end of the title's line.
    property alias actions: actionSlot.data
    // Without the card, for children that are cards themselves.
    property bool flat: false
    default property alias content: column.data

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    RowLayout {
        visible: root.title !== "" || actionSlot.children.length > 0

        Caption {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.smallGap
            text: root.title
            font.weight: Font.DemiBold
        }
        Row {
            id: actionSlot
        }
    }
    Card {
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 2 * column.y
        color: root.flat ? "transparent" : Theme.card
        border.width: root.flat ? 0 : 1

        ColumnLayout {
            id: column

            x: root.flat ? 0 : Theme.margin
            y: x
            width: parent.width - 2 * x
            spacing: root.flat ? Theme.gap : 12
        }
    }
}
