import QtQuick
import QtQuick.Layouts
import Vellune

// Over the whole row, with the row's name beside the buttons (above them on a tile), so that the user sees
// what is about to go.
Rectangle {
    id: root

    required property DeleteOverlay control
    // Taking the focus from a button that is still held down would cancel its press.
    property bool takesFocus: true
    readonly property int inset: Theme.margin
    readonly property bool tile: width < 260 && height > 100
    // A phone's row leaves the name more room with buttons that show only their icons.
    readonly property bool compact: !tile && width < Theme.narrowWidth

    objectName: "delete_overlay"
    color: Theme.bar
    Naming.owner: control.name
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
        anchors.fill: parent
        anchors.leftMargin: root.tile ? Theme.gap : root.inset
        anchors.rightMargin: anchors.leftMargin
        anchors.topMargin: Theme.smallGap
        anchors.bottomMargin: Theme.smallGap
        columns: root.tile ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.smallGap

        Heading {
            id: name

            objectName: "delete_item_name"
            Layout.fillWidth: true
            Layout.alignment: root.tile ? Qt.AlignBottom : Qt.AlignVCenter
            visible: text !== ""
            text: root.control.name
            color: Theme.inverse
            horizontalAlignment: root.tile ? Text.AlignHCenter : Text.AlignLeft
        }
        GridLayout {
            id: buttons

            Layout.fillWidth: root.tile
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            columns: root.tile ? 1 : 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            DefaultButtonSkinRed {
                objectName: "delete_button"
                Layout.fillWidth: true
                text: "Delete"
                iconName: "delete"
                iconOnly: root.compact
                onClicked: root.control.askToDelete()
            }
            DefaultButtonSkinGray {
                id: cancelButton

                objectName: "cancel_delete_button"
                Layout.fillWidth: true
                text: "Cancel"
                iconName: root.compact ? "close" : ""
                iconOnly: root.compact
                onClicked: root.control.cancel()
            }
        }
    }
}
