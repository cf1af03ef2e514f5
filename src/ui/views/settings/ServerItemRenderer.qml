import QtQuick
import Vellune

// A saved connection. Its switch, turned either way, asks for it to be the default one.
ListCard {
    id: root

    required property int connectionId
    required property string name
    required property string summary
    required property bool isDefault
    required property bool online

    signal switched

    implicitHeight: 64
    verticalPadding: Theme.gap
    text: name
    detail: summary
    deletable: true

    leading: [
        ToggleSkinServerActive {
            objectName: "active_toogle"
            text: "Use " + root.name
            checked: root.isDefault
            onToggled: {
                checked = Qt.binding(() => root.isDefault);
                root.switched();
            }
        },
        Item {
            width: Theme.iconSize
            height: Theme.touch

            Icon {
                objectName: root.online ? "online_icon" : "offline_icon"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.isDefault
                name: root.online ? "check_circle" : "error_outline"
                size: 20
                color: root.online ? Theme.success : Theme.danger
            }
        }
    ]
}
