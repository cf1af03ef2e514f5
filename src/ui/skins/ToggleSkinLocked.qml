import Vellune

PictureToggle {
    selectedIcon: "lock"
    unselectedIcon: "lock_open"
}
