pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property ProgramTimersPage page

    spacing: Theme.margin

    RowLayout {
        spacing: Theme.smallGap

        Repeater {
            model: 5

            Tappable {
                id: tab

                required property int index
                readonly property bool current: index === root.page.activeSet

                objectName: index === 0 ? "default_btn" : "p" + index + "_btn"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                implicitWidth: index === 0 ? 64 : Theme.touch
                implicitHeight: current ? 53 : 43
                text: index === 0 ? "Default" : "P" + index
                Accessible.role: Accessible.PageTab
                Accessible.selected: current
                onClicked: root.page.chooseSet(index)

                background: Card {
                    color: tab.current ? Theme.accentText : Theme.card
                    border.color: tab.current || tab.emphasis > 0 ? Theme.accent : Theme.line
                }
                contentItem: Label {
                    text: tab.text
                    color: tab.current ? Theme.inverse : Theme.muted
                    horizontalAlignment: Text.AlignHCenter
                    font.weight: Font.Medium
                }
            }
        }
    }
    Section {
        objectName: "configuration"
        enabled: root.page.editable
        title: root.page.activeSet === 0 ? "Default run times" : "Run times of program " + root.page.activeSet
        actions: DefaultButtonSkin {
            objectName: "save_btn"
            text: "Save"
            onClicked: root.page.save()
        }

        GridLayout {
            columns: root.width < Theme.narrowWidth ? 1 : 2
            rows: Math.ceil(timers.count / columns)
            flow: GridLayout.TopToBottom
            columnSpacing: 2 * Theme.margin
            rowSpacing: Theme.gap

            Repeater {
                id: timers

                model: root.page.rows

                ZoneConfigurationItemRenderer {
                    required property int index

                    Layout.preferredWidth: 1
                    onEdited: text => root.page.edit(index, text)
                }
            }
        }
    }
}
