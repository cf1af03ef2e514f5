import QtQuick
import Vellune

PictureToggle {
    id: root

    unselectedColor: Theme.accent

    contentItem: Label {
        text: root.checked ? "°F" : "°C"
        color: root.color
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.DemiBold
    }
}
