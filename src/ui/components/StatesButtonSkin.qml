import QtQuick
import Vellune

StateChip {
    required property StatesButton control

    objectName: "states_button"
    text: control.caption
    iconName: control.icon
    color: control.color
    onClicked: control.tap()
}
