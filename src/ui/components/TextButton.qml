import QtQuick
import Vellune

// A quiet button: a link, or a minor action beside a section's title.
Tappable {
    id: root

    property color color: Theme.accentText

    horizontalPadding: Theme.gap

    background: Rectangle {
        radius: root.radius
        color: root.color
        opacity: root.emphasis
    }
    contentItem: Label {
        text: root.text
        color: root.color
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.Medium
    }
}
