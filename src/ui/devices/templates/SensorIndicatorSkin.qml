import QtQuick
import Vellune

Item {
    id: root

    required property SensorIndicator control

    implicitWidth: control.icon === "" ? 0 : Theme.badgeSize
    implicitHeight: control.icon === "" ? 0 : Theme.touch

    IconBadge {
        objectName: root.control.pictureName
        anchors.centerIn: parent
        visible: name !== ""
        name: root.control.icon
        size: Theme.touch
        tint: !root.control.tripped ? Theme.muted : root.control.alarm ? Theme.danger : Theme.warning
        Accessible.role: Accessible.Graphic
        Naming.part: root.control.stateText
        Accessible.name: Naming.name
    }
}
