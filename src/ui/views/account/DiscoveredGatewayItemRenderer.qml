import QtQuick
import QtQuick.Layouts
import Vellune

// A gateway that discovery has found. Its switch says whether to save it.
Card {
    id: root

    required property int position
    required property string name
    required property string endpoint
    required property bool reachable
    required property bool chosen

    signal selected(bool on)

    width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
    height: 70

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        IconBadge {
            name: "router"
            tint: root.reachable ? Theme.success : Theme.faint
            size: Theme.touch
        }
        ColumnLayout {
            spacing: 2

            Heading {
                objectName: "connection_name"
                Layout.fillWidth: true
                text: root.name
            }
            Caption {
                objectName: "connection_detail"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.endpoint
            }
        }
        ToggleSkinOnOff {
            objectName: "save_cb"
            text: "Save " + root.name
            checked: root.chosen
            onToggled: root.selected(checked)
        }
    }
}
