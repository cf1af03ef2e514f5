import QtQuick
import QtQuick.Templates as T
import Vellune

T.ProgressBar {
    id: root

    implicitWidth: 180
    implicitHeight: 6

    background: Rectangle {
        radius: 3
        color: Theme.line
    }
    contentItem: Item {
        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: 3
            color: Theme.accent
        }
    }
}
