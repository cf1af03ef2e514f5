pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

// A few choices side by side, one of them current. Bind `currentIndex` and handle `activated`.
Rectangle {
    id: root

    property var model: []
    // The object names of the segments, if they have any.
    property var names: []
    property int currentIndex: 0

    signal activated(int index)

    Layout.fillWidth: true
    implicitWidth: 88 * model.length
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: Theme.line

    Row {
        Repeater {
            model: root.model

            Tappable {
                id: segment

                required property int index
                required property string modelData
                readonly property bool current: index === root.currentIndex

                objectName: root.names[index] ?? ""
                width: root.width / root.model.length
                horizontalPadding: 6
                text: modelData
                Accessible.role: Accessible.PageTab
                Accessible.selected: current
                onClicked: root.activated(index)

                background: Item {
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: 6
                        color: Theme.card
                        opacity: segment.current ? 1 : 4 * segment.emphasis
                    }
                }
                contentItem: Label {
                    text: segment.text
                    // On the grey of the bar, muted text would be too faint to read.
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontCaption
                    font.weight: segment.current ? Font.DemiBold : Font.Medium
                }
            }
        }
    }
}
