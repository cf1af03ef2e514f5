import QtQuick
import Vellune

// The secondary button.
DefaultButtonSkin {
    color: enabled ? "#999999" : "#BBBBBB"
    highlight: false
    opacity: enabled ? 1 : 0.6
}
