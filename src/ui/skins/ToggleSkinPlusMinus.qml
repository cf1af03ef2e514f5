import Vellune

PictureToggle {
    selectedIcon: "remove"
    unselectedIcon: "add"
    unselectedColor: Theme.accent
}
