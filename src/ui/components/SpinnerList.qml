pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vellune

// A wheel of texts under a `label`, turned by dragging, tapping, the mouse wheel or the arrow keys. Give
// it a `field`, which holds the index, or bind `currentIndex` and handle `activated`.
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

    function choose(index: int) {
        if (index >= 0 && index < model.length && index !== currentIndex) {
            field?.edit(index);
            activated(index);
        }
        wheel.align();
    }

    onCurrentIndexChanged: wheel.align()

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
        Keys.onUpPressed: root.choose(root.currentIndex - 1)
        Keys.onDownPressed: root.choose(root.currentIndex + 1)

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

            function align() {
                contentY = originY + (Math.max(0, root.currentIndex) - 1) * root.lineHeight;
            }

            objectName: "choices"
            clip: true
            model: root.model
            topMargin: root.lineHeight
            bottomMargin: root.lineHeight
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            onContentHeightChanged: if (!moving) align()
            onHeightChanged: align()
            onModelChanged: align()
            onMovementEnded: root.choose(Math.round((contentY - originY) / root.lineHeight) + 1)

            delegate: Label {
                id: line

                required property int index
                required property string modelData

                width: wheel.width
                height: root.lineHeight
                padding: Theme.gap
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: index === root.currentIndex ? Theme.ink : Theme.hint
                font.weight: index === root.currentIndex ? Font.DemiBold : Font.Normal

                MouseArea {
                    anchors.fill: parent
                    onPressed: box.forceActiveFocus(Qt.MouseFocusReason)
                    onClicked: root.choose(line.index)
                    onWheel: event => root.choose(root.currentIndex - Math.sign(event.angleDelta.y))
                }
            }
        }
    }
}
