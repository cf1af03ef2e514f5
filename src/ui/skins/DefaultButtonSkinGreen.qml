import Vellune

// For starting or connecting something.
DefaultButtonSkin {
    color: "#5FBE2C"
}
