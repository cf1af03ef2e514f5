import QtQuick
import QtQuick.Layouts
import Vellune

// The last row of an editor's list, which adds an item to it.
Tappable {
    id: root

    objectName: "new_btn"
    Layout.fillWidth: true

    background: Card {
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.05 + root.emphasis)
        border.color: Theme.wash(Theme.accent)
    }
    contentItem: Item {
        RowLayout {
            anchors.centerIn: parent
            spacing: Theme.gap

            Icon {
                name: "add"
                color: Theme.accent
            }
            Label {
                text: root.text
                color: Theme.accentText
                font.weight: Font.Medium
            }
        }
    }
}
