import QtQuick
import Vellune

// A scene. Its two switches are momentary, since the gateway doesn't tell whether a scene is running.
ListCard {
    id: root

    required property string name
    required property string summary

    signal activated
    signal deactivated

    rightPadding: Theme.smallGap
    text: name
    detail: summary
    deletable: true

    IconButton {
        objectName: "activate_button"
        text: "Activate " + root.name
        iconName: "play_arrow"
        color: Theme.accent
        fill: Theme.wash(Theme.accent)
        onClicked: root.activated()
    }
    IconButton {
        objectName: "de_activate_button"
        text: "Deactivate " + root.name
        iconName: "stop"
        color: Theme.muted
        fill: Theme.page
        onClicked: root.deactivated()
    }
}
