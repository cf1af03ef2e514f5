import QtQuick
import Vellune

// An action in the action bar.
IconButton {
    implicitWidth: 48
    implicitHeight: 48
    color: Theme.inverse
    focusColor: Theme.focusOnDark
}
