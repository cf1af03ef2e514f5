import Vellune

// The switch of a setting that a device keeps.
SwitchRow {
    required property DeviceField setting

    field: setting
    enabled: setting.available
}
