pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vellune

// A wheel of texts under a `label`, turned by tapping a line or the arrow keys, and once it has the focus
// by dragging along it or the mouse wheel; until then a drag or the mouse wheel over it scrolls the page.
// Give it a `field`, which holds the index, or bind `currentIndex` and handle `activated`.
Labelled {
    id: root

    property FormField field
    property int currentIndex: field ? field.index : 0
    property var model: []
    // For a wheel whose label stands elsewhere.
    property string accessibleName: label
    readonly property bool turning: wheel.moving
    readonly property int lineHeight: 36

    signal activated(int index)

    T.Control {
        id: box

        objectName: "input"
        Layout.fillWidth: true
        implicitWidth: 72
        implicitHeight: 3 * root.lineHeight + 2
        padding: 1
        focusPolicy: Qt.StrongFocus
        opacity: enabled ? 1 : Theme.disabledOpacity
        Accessible.role: Accessible.SpinBox
        Naming.part: root.accessibleName
        Accessible.name: Naming.name
        Keys.onUpPressed: pointer.turn(-1)
        Keys.onDownPressed: pointer.turn(1)

        background: FieldFrame {
            active: box.FocusFollower.keyboardFocus

            Rectangle {
                anchors.centerIn: parent
                width: parent.width - Theme.gap
                height: root.lineHeight
                radius: Theme.smallGap
                color: Theme.wash(Theme.accent)
            }
        }
        contentItem: ListView {
            id: wheel

            objectName: "choices"
            clip: true
            model: root.model
            topMargin: root.lineHeight
            bottomMargin: root.lineHeight
            currentIndex: -1
            interactive: pointer.engaged
            boundsBehavior: Flickable.StopAtBounds

            delegate: Label {
                required property int index
                required property string modelData

                width: wheel.width
                height: root.lineHeight
                padding: Theme.gap
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: index === root.currentIndex ? Theme.ink : Theme.hint
                font.weight: index === root.currentIndex ? Font.DemiBold : Font.Normal
            }

            SpinnerPointer {
                id: pointer

                parent: wheel
                anchors.fill: parent
                control: box
                count: root.model.length
                currentIndex: root.currentIndex
                lineHeight: root.lineHeight
                onChosen: index => {
                    root.field?.edit(index);
                    root.activated(index);
                }
            }
        }
    }
}
