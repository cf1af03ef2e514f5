import QtQuick
import Vellune

// Tells the colours of the graph's discs apart.
Card {
    id: root

    required property NetworkTopology control

    implicitWidth: entries.implicitWidth + Theme.wideGap
    implicitHeight: entries.implicitHeight + Theme.margin

    Row {
        id: entries

        anchors.centerIn: parent
        spacing: Theme.gap + Theme.smallGap

        Repeater {
            model: root.control.legend

            Row {
                id: entry

                required property var modelData

                spacing: Theme.smallGap

                Rectangle {
                    width: caption.height
                    height: width
                    radius: width / 2
                    color: entry.modelData.fill
                    border.color: entry.modelData.border
                    border.width: 2
                }
                Caption {
                    id: caption

                    text: entry.modelData.name
                    font.pixelSize: Theme.fontSmall
                }
            }
        }
    }
}
