import QtQuick
import QtQuick.Layouts
import Vellune

// A button that shows a state as an icon with a word, in the state's colour.
Tappable {
    id: root

    property string iconName
    property color color: Theme.accent
    // The word goes under the icon, for tight places.
    property bool stacked: true

    implicitWidth: Math.max(stacked ? 60 : 104, implicitContentWidth + leftPadding + rightPadding)
    horizontalPadding: stacked ? 6 : Theme.margin
    verticalPadding: Theme.smallGap

    background: Rectangle {
        radius: root.radius
        color: root.color
        opacity: 0.14 + root.emphasis
    }
    contentItem: GridLayout {
        columns: root.stacked ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: 0

        Icon {
            Layout.alignment: Qt.AlignCenter
            name: root.iconName
            color: root.color
        }
        Label {
            Layout.alignment: Qt.AlignCenter
            text: root.text
            font.pixelSize: root.stacked ? Theme.fontSmall : Theme.fontBody
            font.weight: Font.Medium
        }
    }
}
