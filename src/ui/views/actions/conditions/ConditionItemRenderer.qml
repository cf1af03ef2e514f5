import QtQuick
import QtQuick.Layouts
import Vellune

HoldButton {
    id: root

    required property ConditionList list
    required property int index
    required property string name
    required property string summary
    required property bool switchedOn
    required property StatesButton stateButton

    Layout.fillWidth: true
    implicitHeight: 70
    leftPadding: Theme.gap
    rightPadding: Theme.smallGap
    text: name
    deletable: true
    Naming.owner: name
    Accessible.description: summary
    onTapped: list.edit(index)
    onDeleteConfirmed: list.remove(index)

    background: Card {
        color: Qt.tint(Theme.card, Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, root.emphasis))
    }
    contentItem: RowLayout {
        spacing: 0

        StatesButtonSkin {
            objectName: "active_toggle"
            Layout.preferredWidth: 64
            control: root.stateButton
        }
        SummaryText {
            objectName: "condition_summary"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            text: root.summary
            color: root.switchedOn ? Theme.ink : Theme.muted
            font.pixelSize: root.width < Theme.narrowWidth ? Theme.fontCaption : Theme.fontBody
        }
        IconButton {
            objectName: "up_btn"
            visible: root.list.reordering
            enabled: root.index > 0
            text: "Move up"
            iconName: "arrow_upward"
            onClicked: root.list.move(root.index, -1)
        }
        IconButton {
            objectName: "down_btn"
            visible: root.list.reordering
            enabled: root.index < root.list.rows.count - 1
            text: "Move down"
            iconName: "arrow_downward"
            onClicked: root.list.move(root.index, 1)
        }
        Icon {
            visible: !root.list.reordering
            name: "chevron_right"
            color: Theme.faint
        }
    }
}
