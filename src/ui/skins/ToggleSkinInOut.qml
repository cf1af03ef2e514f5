import Vellune

PictureToggle {
    selectedIcon: "login"
    unselectedIcon: "logout"
}
