import QtQuick
import Vellune

// A toggle button with a label, darker while it is selected.
Tappable {
    id: root

    readonly property bool dark: checked || down
    readonly property bool lit: hovered && enabled
    readonly property bool sunk: down && !checked

    implicitWidth: Math.max(72, implicitContentWidth + leftPadding + rightPadding)
    horizontalPadding: Theme.margin
    checkable: true
    radius: 6
    opacity: enabled ? 1 : 0.5

    background: Rectangle {
        radius: root.radius
        border.color: Theme.track
        gradient: Gradient {
            GradientStop { position: 0; color: root.dark ? "#AAAAAA" : root.lit ? "#BBBDBD" : "#FFFFFF" }
            GradientStop { position: 0.94; color: root.dark ? "#929496" : root.lit ? "#9FA0A1" : "#F2F4F7" }
            GradientStop { position: 0.96; color: Qt.rgba(0.72, 0.75, 0.79, root.sunk ? 0.6375 : 1) }
            GradientStop { position: 1; color: Qt.rgba(0.72, 0.75, 0.79, root.sunk ? 0.85 : 1) }
        }
    }
    contentItem: Label {
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.Medium
    }
}
