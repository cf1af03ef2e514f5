import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vellune

// The frame of a modal popup, over the whole dimmed window. Children stand in a column that scrolls when
// it must. Bind `visible`; `dismissed` (the close icon, the Back key) doesn't close it by itself.
T.Popup {
    id: root

    property string title
    property bool busy: false
    property bool closeIcon: false
    property int maximumWidth: 400
    property alias buttons: buttonSlot.data
    default property alias content: column.data

    signal dismissed

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(maximumWidth, parent.width - 2 * Theme.margin) : 0
    height: parent ? Math.min(frame.implicitHeight + 2 * padding, parent.height - 2 * Theme.margin) : 0
    padding: 20
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }
    background: Rectangle {
        radius: 12
        color: Theme.card

        // The frame itself holds the keyboard while a question waits for Tab to reach an answer.
        FocusRing {
            anchors.margins: -3
            visible: frame.FocusFollower.keyboardFocus
            radius: parent.radius + 3
        }
    }
    contentItem: ColumnLayout {
        id: frame

        objectName: root.objectName
        spacing: 12
        focus: true
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title
        Keys.onEscapePressed: root.dismissed()
        Keys.onBackPressed: root.dismissed()

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            Label {
                objectName: "title_label"
                Layout.fillWidth: true
                text: root.title
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
            }
            Spinner {
                visible: root.busy
            }
            IconButton {
                objectName: "close_icon"
                Layout.margins: -10
                Layout.leftMargin: 0
                visible: root.closeIcon
                text: "Close"
                iconName: "close"
                color: Theme.muted
                onClicked: root.dismissed()
            }
        }
        Flickable {
            id: scroller

            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: contentHeight
            contentHeight: column.implicitHeight
            clip: interactive
            interactive: contentHeight > height + 1
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: ScrollBar {
                visible: scroller.interactive
            }

            FocusFollower {}

            ColumnLayout {
                id: column

                width: scroller.width
                spacing: 12
            }
        }
        Row {
            id: buttonSlot

            Layout.alignment: Qt.AlignRight
            Layout.topMargin: implicitWidth > 0 ? Theme.gap : -frame.spacing
            spacing: Theme.gap
        }
    }
}
