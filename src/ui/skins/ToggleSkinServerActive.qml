import Vellune

ToggleSkinOnOff {
    selectedIcon: "wifi_tethering"
    unselectedIcon: "wifi_tethering_off"
    selectedColor: Theme.success
}
