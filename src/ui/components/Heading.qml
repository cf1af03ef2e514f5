import QtQuick
import Vellune

Label {
    font.pixelSize: Theme.fontHeading
    font.weight: Font.Medium
}
