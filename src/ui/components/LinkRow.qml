import QtQuick
import QtQuick.Layouts
import Vellune

// A line of a section that leads to another page.
Tappable {
    id: root

    property string iconName
    property string value

    Layout.fillWidth: true

    background: Rectangle {
        radius: root.radius
        color: Theme.accent
        opacity: root.emphasis
    }
    contentItem: RowLayout {
        spacing: 12

        IconBadge {
            visible: root.iconName !== ""
            name: root.iconName
            size: 36
        }
        Label {
            Layout.fillWidth: true
            text: root.text
        }
        Caption {
            Layout.maximumWidth: root.width / 2
            text: root.value
        }
        Icon {
            name: "chevron_right"
            color: Theme.faint
        }
    }
}
