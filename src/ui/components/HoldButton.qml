pragma ComponentBehavior: Bound

import QtQuick
import Vellune

// A row or tile that opens on a tap and, when `deletable`, offers its deletion on a long press, a right
// click or the Delete key. Handle `tapped`, not `clicked`, which also ends a long press.
Tappable {
    id: root

    property bool deletable: false
    readonly property LongPressEvent longPress: LongPressEvent {
        onLongPressCommit: root.held()
        onLongPressClick: root.tapped()
    }
    readonly property DeleteOverlay overlay: DeleteOverlay {
        name: root.text
        onConfirmed: root.deleteConfirmed()
    }

    signal tapped
    // A long press, a right click or the Insert key.
    signal held
    signal deleteConfirmed

    function offerDeletion() {
        if (deletable)
            overlay.showButton();
    }

    // A row of a list keeps the height that the list places it at.
    Component.onCompleted: if (ListView.view)
        Settling.layOut(root)
    onPressed: longPress.press(pressX, pressY)
    onPressXChanged: longPress.move(pressX, pressY)
    onPressYChanged: longPress.move(pressX, pressY)
    onPressEnded: longPress.release()
    onClicked: longPress.click()
    onHeld: offerDeletion()
    Keys.onDeletePressed: offerDeletion()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Insert)
            held();
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: root.held()
    }

    Repeater {
        model: root.overlay.shown ? 1 : 0

        DeleteOverlaySkin {
            width: root.width
            height: root.height
            z: 2
            control: root.overlay
            radius: root.radius
            takesFocus: !root.down
        }
    }
}
