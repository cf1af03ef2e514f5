import QtQuick
import Vellune

// The ground of a menu or a drop-down list: a card with a soft edge.
Card {
    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        anchors.bottomMargin: -4
        z: -1
        radius: Theme.radius + 2
        color: Theme.ink
        opacity: 0.12
    }
}
