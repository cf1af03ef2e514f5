import QtQuick
import Vellune

// The picture of a switch of one of the nine icon families. An unknown family leaves it as it was.
SwitchPicture {
    property string innerState: "default"
    property bool selected: false
    property string family: "default"
    readonly property var families: ({
        "default": {},
        // A lock's switch is on while it is unlocked.
        "locked": { selected: "lock_open", unselected: "lock" },
        "valve": { selected: "water_drop", unselected: "format_color_reset" },
        "p1": { text: "P1" },
        "p2": { text: "P2" },
        "p3": { text: "P3" },
        "p4": { text: "P4" },
        "ev": { selected: "ev_station", unselected: "power_off" },
        "scene": { selected: "play_arrow", unselected: "stop" }
    })

    on: selected
    iconName: families[family][selected ? "selected" : "unselected"] ?? ""
    text: families[family].text ?? ""
    onInnerStateChanged: if (Object.keys(families).includes(innerState)) family = innerState
}
