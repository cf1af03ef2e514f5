import QtQuick
import QtQuick.Layouts
import Vellune

// Along the foot of the window, beneath both panes, while the network is open for new devices.
Rectangle {
    id: root

    required property DiscoveryLine control

    objectName: "discovery_line"
    // A phone's line takes a second one for the name of a device that joined.
    implicitHeight: visible ? Math.max(Theme.stripHeight, message.implicitHeight + Theme.gap) : 0
    visible: control.shown
    color: Theme.strip
    Accessible.role: Accessible.StatusBar
    Accessible.name: control.text

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap

        Icon {
            name: "wifi_tethering"
            size: 18
            color: Theme.inverse
        }
        Label {
            id: message

            objectName: "discovery_text"
            Layout.fillWidth: true
            text: root.control.text
            color: Theme.inverse
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
