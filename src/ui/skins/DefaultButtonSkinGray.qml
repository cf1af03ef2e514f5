import QtQuick
import Vellune

// The secondary button.
DefaultButtonSkin {
    color: enabled ? Theme.muted : Theme.track
    highlight: false
    opacity: enabled ? 1 : 0.6
}
