import QtQuick
import Vellune

Rectangle {
    color: Theme.card
    radius: Theme.radius
    border.color: Theme.line
}
