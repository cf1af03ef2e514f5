import Vellune

PictureToggle {
    selectedIcon: "stop"
    unselectedIcon: "play_arrow"
    selectedColor: Theme.danger
    unselectedColor: Theme.success
}
