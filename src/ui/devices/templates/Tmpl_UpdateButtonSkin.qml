import QtQuick
import Vellune

IconButton {
    required property Tmpl_UpdateButton control

    objectName: "update_button"
    text: control.nameFor("read again")
    iconName: "refresh"
    fill: Theme.page
    onClicked: control.refresh()
}
