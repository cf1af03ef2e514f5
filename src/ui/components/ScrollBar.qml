import QtQuick
import QtQuick.Templates as T
import Vellune

T.ScrollBar {
    id: root

    implicitWidth: 12
    implicitHeight: 12
    padding: 4
    minimumSize: 0.08
    hoverEnabled: true
    visible: size > 0 && size < 1
    Accessible.name: "Scroll"

    contentItem: Rectangle {
        radius: 2
        color: root.pressed || root.hovered ? Theme.muted : Theme.track
    }
}
