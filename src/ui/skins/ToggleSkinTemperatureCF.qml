import QtQuick
import Vellune

PictureToggle {
    id: root

    // Its picture is text.
    selectedColor: Theme.accentText
    unselectedColor: Theme.accentText

    contentItem: Label {
        text: root.checked ? "°F" : "°C"
        color: root.color
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.DemiBold
    }
}
