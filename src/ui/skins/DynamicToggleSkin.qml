import QtQuick
import Vellune

// A switch whose pictures follow the icon family `innerState`: "default", "locked", "valve", "p1" to
// "p4", "ev" or "scene".
PictureToggle {
    id: root

    property string innerState: "default"

    disc: false

    contentItem: DynamicToggleIcon {
        innerState: root.innerState
        selected: root.checked
    }
}
