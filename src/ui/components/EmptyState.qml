import QtQuick
import QtQuick.Layouts
import Vellune

// What a page shows in place of a list that has nothing in it. Children follow the text.
ColumnLayout {
    id: root

    property string iconName: "inbox"
    property string title
    property string text

    anchors.centerIn: parent
    width: Math.min(320, parent.width - 2 * Theme.wideGap)
    spacing: Theme.gap

    IconBadge {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.gap
        name: root.iconName
        tint: Theme.faint
        size: 88
    }
    Heading {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.title
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Caption {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
