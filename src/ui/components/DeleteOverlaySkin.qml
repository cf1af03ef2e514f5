import QtQuick
import QtQuick.Layouts
import Vellune

Rectangle {
    id: root

    required property DeleteOverlay control
    // Taking the focus from a button that is still held down would cancel its press.
    property bool takesFocus: true

    objectName: "delete_overlay"
    color: Qt.rgba(Theme.bar.r, Theme.bar.g, Theme.bar.b, 0.92)
    onTakesFocusChanged: if (takesFocus) cancelButton.forceActiveFocus()
    Component.onCompleted: if (takesFocus) cancelButton.forceActiveFocus()
    Keys.onEscapePressed: control.cancel()

    OpacityAnimator on opacity {
        running: Theme.animated
        from: 0
        to: 1
        duration: Theme.quick
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    GridLayout {
        anchors.centerIn: parent
        columns: root.width < 260 && root.height > 100 ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        DefaultButtonSkinRed {
            objectName: "delete_button"
            Layout.fillWidth: true
            text: "Delete"
            iconName: "delete"
            onClicked: root.control.askToDelete()
        }
        DefaultButtonSkinGray {
            id: cancelButton

            objectName: "cancel_delete_button"
            Layout.fillWidth: true
            text: "Cancel"
            onClicked: root.control.cancel()
        }
    }
}
