import QtQuick
import Vellune

PictureToggle {
    id: root

    disc: false

    contentItem: SwitchPicture {
        on: root.checked
        color: root.selectedColor
        iconName: root.checked ? root.selectedIcon : root.unselectedIcon
    }
}
