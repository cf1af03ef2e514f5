import QtQuick
import Vellune

Item {
    id: root

    required property Tmpl_IPCamera control
    readonly property bool inRow: control.currentState === "Device"

    implicitWidth: inRow ? picture.width : 0
    implicitHeight: inRow ? picture.height : 0

    IPCameraSkin {
        id: picture

        objectName: "ip_camera"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: height * 4 / 3
        height: Theme.rowHeight - 2 * Theme.gap
        visible: root.inRow
        radius: Theme.smallGap
        control: root.control.camera
    }
}
