import Vellune

PictureToggle {
    selectedIcon: "check_box"
    unselectedIcon: "check_box_outline_blank"
    disc: false
}
