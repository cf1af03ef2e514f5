import Vellune

ToggleSkinOnOff {
    selectedIcon: "check"
    unselectedIcon: "close"
}
