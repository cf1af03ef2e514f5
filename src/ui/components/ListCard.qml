import QtQuick
import QtQuick.Layouts
import Vellune

// A row of a list: a picture or icon, `text` over `detail`, its children as controls, and an arrow.
HoldButton {
    id: root

    property string detail
    property string iconName
    property color tint: Theme.accent
    // In place of the icon.
    property alias leading: leadingSlot.data
    property bool arrow: true
    // The row whose item the other pane shows.
    property bool selected: false
    default property alias controls: controlSlot.data

    width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : implicitWidth
    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + topPadding + bottomPadding)
    padding: 12
    Accessible.description: detail

    background: Card {
        color: Qt.tint(Theme.card, Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, root.emphasis))
        border.color: root.selected ? Theme.accent : Theme.line
    }
    contentItem: RowLayout {
        spacing: 12

        IconBadge {
            visible: root.iconName !== ""
            name: root.iconName
            tint: root.tint
            size: root.width < Theme.narrowWidth ? Theme.touch : Theme.badgeSize
        }
        Row {
            id: leadingSlot

            visible: children.length > 0
        }
        ColumnLayout {
            spacing: 2

            Heading {
                objectName: "title"
                Layout.fillWidth: true
                text: root.text
            }
            SummaryText {
                objectName: "detail"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.detail
            }
        }
        RowLayout {
            id: controlSlot

            Layout.fillWidth: false
            visible: children.length > 0
            spacing: Theme.smallGap
        }
        Icon {
            Layout.leftMargin: -Theme.gap
            visible: root.arrow
            name: "chevron_right"
            color: Theme.faint
        }
    }
}
