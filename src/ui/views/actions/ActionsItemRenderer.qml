import QtQuick
import QtQuick.Layouts
import Vellune

// A wizard: its name and switch, over what it waits for and what it does.
HoldButton {
    id: root

    required property string name
    required property bool switchedOn
    required property string conditions
    required property string effects

    signal switched(bool on)

    component Summary: RowLayout {
        id: summary

        property string iconName
        property color tint
        property string text

        Layout.rightMargin: Theme.gap
        visible: text !== ""
        spacing: Theme.gap

        Icon {
            Layout.alignment: Qt.AlignTop
            name: summary.iconName
            color: summary.tint
            size: Theme.fontHeading
        }
        SummaryText {
            Layout.fillWidth: true
            text: summary.text
        }
    }

    width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : implicitWidth
    topPadding: Theme.smallGap
    bottomPadding: conditions === "" && effects === "" ? Theme.smallGap : 12
    leftPadding: 12
    rightPadding: Theme.smallGap
    text: name
    deletable: true
    Accessible.description: conditions + "\n" + effects

    background: Card {
        color: Qt.tint(Theme.card, Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, root.emphasis))
    }
    contentItem: ColumnLayout {
        spacing: Theme.smallGap

        RowLayout {
            spacing: 0

            Heading {
                objectName: "title"
                Layout.fillWidth: true
                Layout.rightMargin: Theme.gap
                text: root.name
                color: root.switchedOn ? Theme.ink : Theme.muted
            }
            ToggleSkinOnOff {
                objectName: "enabled_button"
                text: "Enable " + root.name
                enabled: !root.overlay.shown
                checked: root.switchedOn
                onToggled: root.switched(checked)
            }
            Icon {
                name: "chevron_right"
                color: Theme.faint
            }
        }
        Summary {
            objectName: "summary_conditions_tf"
            iconName: "schedule"
            tint: root.switchedOn ? Theme.accent : Theme.faint
            text: root.conditions
        }
        Summary {
            objectName: "summary_effects_tf"
            iconName: "bolt"
            tint: root.switchedOn ? Theme.warning : Theme.faint
            text: root.effects
        }
    }
}
