import QtQuick
import Vellune

// Secondary text: a hint, a field's label, a row's second line.
Label {
    color: Theme.muted
    font.pixelSize: Theme.fontCaption
}
