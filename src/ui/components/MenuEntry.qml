import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vellune

// A line of a `CalloutMenu`. One that is not `available` is left out.
T.MenuItem {
    id: root

    property string iconName
    property bool available: true

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: available ? Theme.touch : 0
    visible: available
    focusPolicy: available ? Qt.StrongFocus : Qt.NoFocus
    horizontalPadding: Theme.margin
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    Naming.part: text
    Accessible.name: Naming.name

    background: Rectangle {
        color: root.highlighted || root.down ? Theme.page : "transparent"

        FocusRing {
            anchors.margins: 2
            visible: root.FocusFollower.keyboardFocus
            radius: Theme.smallGap
        }
    }
    contentItem: RowLayout {
        spacing: 12

        Icon {
            visible: root.iconName !== ""
            name: root.iconName
            size: 20
        }
        Label {
            Layout.fillWidth: true
            text: root.text
        }
    }
}
