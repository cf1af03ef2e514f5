import Vellune

// For what deletes, resets or disconnects.
DefaultButtonSkin {
    color: Theme.danger
}
