import Vellune

PictureToggle {
    selectedIcon: "link"
    unselectedIcon: "link_off"
    selectedColor: Theme.success
}
