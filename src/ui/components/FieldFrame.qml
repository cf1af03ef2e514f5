import QtQuick
import Vellune

// The box of an input.
Rectangle {
    property bool active: false

    implicitWidth: 120
    implicitHeight: Theme.touch
    radius: 6
    color: enabled ? Theme.card : Theme.page
    border.color: active ? Theme.accent : Theme.track
    border.width: active ? 2 : 1
}
