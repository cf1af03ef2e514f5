import QtQuick
import Vellune

IconButton {
    required property Tmpl_UpdateButton control

    objectName: "update_button"
    text: "read again"
    iconName: "refresh"
    fill: Theme.page
    onClicked: control.refresh()
}
