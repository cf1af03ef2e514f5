import QtQuick
import Vellune

PictureToggle {
    selectedIcon: "radio_button_checked"
    unselectedIcon: "radio_button_unchecked"
    disc: false
    autoExclusive: true
    Accessible.role: Accessible.RadioButton
}
