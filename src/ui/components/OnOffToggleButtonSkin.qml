import QtQuick
import Vellune

StateChip {
    required property OnOffToggleButton control

    stacked: false
    text: ["Off", "On", "Toggle"][control.currentState]
    iconName: ["power_off", "power", "sync_alt"][control.currentState]
    color: [Theme.muted, Theme.success, Theme.accent][control.currentState]
    onClicked: control.tap()
}
