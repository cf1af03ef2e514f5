import QtQuick
import QtQuick.Layouts
import Vellune

// The row of an irrigation zone. A pump zone has a picture in place of its switch.
ListCard {
    id: root

    required property string zoneName
    required property bool zoneStatus
    required property string zoneStatusDescription
    required property bool zonePumpControl
    required property bool zoneBusy

    signal flipped(bool on)

    implicitHeight: 60
    verticalPadding: Theme.smallGap
    enabled: !zoneBusy
    text: zoneName
    detail: zoneStatusDescription
    arrow: false
    leading: IconBadge {
        name: root.zonePumpControl ? "cyclone" : "water_drop"
        tint: root.zoneStatus ? Theme.accent : Theme.faint
        size: 40
    }

    ToggleSkinOnOff {
        objectName: "zone_button"
        visible: !root.zonePumpControl
        text: "Water " + root.zoneName
        checked: root.zoneStatus
        onToggled: root.flipped(checked)
    }
    Caption {
        objectName: "pump_control"
        Layout.preferredWidth: 52
        visible: root.zonePumpControl
        text: "Pump"
        color: root.zoneStatus ? Theme.accentText : Theme.muted
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.DemiBold
    }
}
