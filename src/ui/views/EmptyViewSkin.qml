import QtQuick
import Vellune

Page {
    required property EmptyView view

    frameOf: view
    backVisible: false

    Icon {
        anchors.centerIn: parent
        name: "home"
        size: 144
        color: Theme.line
    }
}
