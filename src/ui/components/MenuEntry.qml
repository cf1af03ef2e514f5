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
    // Qt refuses to take the focus policy from the item under the focus: an entry that goes while it has
    // the focus gives it up to its menu first, lest a key work what is no longer offered.
    focusPolicy: available || activeFocus ? Qt.StrongFocus : Qt.NoFocus
    onAvailableChanged: {
        if (!available && activeFocus)
            focus = false
    }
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
