import QtQuick
import QtQuick.Layouts
import Vellune

Item {
    id: root

    required property int index
    required property int recordId
    required property string description
    required property string icon
    required property string addedTime
    required property string timeLine
    readonly property int textSize: 11

    height: 50
    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    Accessible.name: description
    // Tab and the arrows move through the same rows.
    onActiveFocusChanged: if (activeFocus) ListView.view.currentIndex = index

    Divider {
        width: root.width
        visible: root.index > 0
    }
    FocusRing {
        anchors.margins: 1
        visible: root.FocusFollower.keyboardFocus
        radius: Theme.smallGap
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 12

        // A row without an icon keeps its place, so that all texts start at one line.
        Item {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32

            Picture {
                objectName: "not_icon"
                anchors.fill: parent
                visible: root.icon !== ""
                source: root.icon
            }
        }
        ColumnLayout {
            spacing: 1

            SummaryText {
                objectName: "description"
                Layout.fillWidth: true
                text: root.description
                color: Theme.ink
                lines: root.timeLine === "" ? 3 : 2
                font.pixelSize: root.textSize
            }
            Label {
                objectName: "elapsed_time"
                visible: text !== ""
                text: root.timeLine
                color: Theme.accentText
                font.pixelSize: root.textSize
            }
        }
        Caption {
            objectName: "added_time"
            text: root.addedTime
            horizontalAlignment: Text.AlignRight
            font.pixelSize: root.textSize
        }
    }
}
