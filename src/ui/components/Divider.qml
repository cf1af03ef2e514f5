import QtQuick
import QtQuick.Layouts
import Vellune

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.line
}
