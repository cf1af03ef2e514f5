import QtQuick
import QtQuick.Layouts
import Vellune

// A tab at the foot of a pane.
Tappable {
    id: root

    property string iconName
    property bool current: false
    readonly property color color: current ? Theme.accentText : Theme.muted

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 59
    verticalPadding: Theme.gap
    Accessible.role: Accessible.PageTab
    Accessible.selected: current

    background: Rectangle {
        color: Theme.accent
        opacity: root.emphasis
    }
    contentItem: ColumnLayout {
        spacing: 2

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: root.iconName
            color: root.color
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            color: root.color
            font.pixelSize: Theme.fontSmall
        }
    }
}
