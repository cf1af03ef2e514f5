import QtQuick
import QtQuick.Layouts
import Vellune

// The primary button, and the base of the other flat ones.
Tappable {
    id: root

    property color color: Theme.accentText
    property bool highlight: true
    property string iconName
    // Shows the icon alone, where room is short; the text still names the button.
    property bool iconOnly: false
    readonly property int cornerRadius: 2

    implicitWidth: iconOnly ? Theme.touch : Math.max(88, implicitContentWidth + leftPadding + rightPadding)
    horizontalPadding: Theme.margin
    topPadding: down ? 5 : 3
    bottomPadding: 5
    radius: cornerRadius
    // Outside the face, where it shows on any ground.
    focusOutset: 3
    opacity: enabled ? 1 : 0.5

    background: Item {
        Rectangle {
            objectName: "shadow"
            anchors.fill: parent
            anchors.topMargin: 2
            visible: root.enabled && !root.down
            radius: root.cornerRadius
            color: Qt.darker(root.color, 1.25)
        }
        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            anchors.topMargin: root.down ? 1 : 0
            anchors.bottomMargin: root.down ? -2 : 2
            radius: root.cornerRadius
            color: root.color
        }
        Rectangle {
            objectName: "light"
            anchors.fill: parent
            anchors.topMargin: root.down ? 2 : 1
            anchors.bottomMargin: root.down ? -2 : 2
            visible: root.highlight
            radius: root.cornerRadius
            gradient: Gradient {
                GradientStop { position: 0; color: "#14FFFFFF" }
                GradientStop { position: 1; color: "#00FFFFFF" }
            }
        }
    }
    contentItem: Item {
        implicitWidth: face.implicitWidth

        RowLayout {
            id: face

            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: Theme.gap

            Icon {
                visible: root.iconName !== ""
                name: root.iconName
                size: 20
                color: Theme.inverse
            }
            Label {
                Layout.fillWidth: true
                visible: !root.iconOnly
                text: root.text
                color: Theme.inverse
                font.weight: Font.DemiBold
            }
        }
    }
}
