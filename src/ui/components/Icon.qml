import QtQuick
import Vellune

// A glyph of Material Icons, by its name there: "home", "lock_open".
Item {
    id: root

    property string name
    property int size: Theme.iconSize
    property color color: Theme.muted

    implicitWidth: size
    implicitHeight: size

    Text {
        anchors.centerIn: parent
        text: root.name
        textFormat: Text.PlainText
        color: root.color
        font.family: Theme.iconFamily
        font.pixelSize: root.size
        Accessible.ignored: true
        // A name is a ligature, so an unknown one stays a row of letters.
        Component.onCompleted: console.assert(implicitWidth < 1.5 * root.size, "No icon is named " + text)
    }
}
