import Vellune

// For starting or connecting something.
DefaultButtonSkin {
    color: Theme.successText
}
