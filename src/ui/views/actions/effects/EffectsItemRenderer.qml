import QtQuick
import QtQuick.Layouts
import Vellune

HoldButton {
    id: root

    required property EffectList list
    required property int index
    required property string name
    required property string summary
    required property bool switchedOn

    Layout.fillWidth: true
    implicitHeight: 60
    leftPadding: 12
    rightPadding: Theme.smallGap
    text: name
    deletable: true
    Accessible.description: summary
    onTapped: list.edit(index)
    onDeleteConfirmed: list.remove(index)

    background: Card {
        color: Qt.tint(Theme.card, Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, root.emphasis))
    }
    contentItem: RowLayout {
        spacing: 0

        ColumnLayout {
            Layout.rightMargin: Theme.gap
            spacing: 0

            Label {
                objectName: "effect_name"
                Layout.fillWidth: true
                text: root.name
                color: root.switchedOn ? Theme.ink : Theme.muted
                font.weight: Font.Medium
            }
            SummaryText {
                objectName: "effect_summary"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.summary
                font.pixelSize: root.width < Theme.narrowWidth ? Theme.fontSmall : Theme.fontCaption
                lines: 2
            }
        }
        ToggleSkinOnOff {
            objectName: "toggle_active"
            text: "Enable " + root.name
            checked: root.switchedOn
            onToggled: root.list.switchEffect(root.index, checked)
        }
        Icon {
            name: "chevron_right"
            color: Theme.faint
        }
    }
}
