import QtQuick
import QtQuick.Layouts
import Vellune

// A row of the membership list: a device or an area, and whether it is linked.
Card {
    id: root

    required property int index
    required property string name
    required property string picture
    required property bool present
    property string fallback

    signal switched(bool on)

    implicitHeight: Theme.touch + 2 * Theme.gap + Theme.smallGap

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 12

        Picture {
            Layout.preferredWidth: Theme.touch
            Layout.preferredHeight: Theme.touch
            source: root.picture
            fallback: root.fallback
            radius: Theme.radius
            crop: true
        }
        Heading {
            Layout.fillWidth: true
            text: root.name
        }
        ToggleSkinOnOff {
            objectName: "switch"
            text: root.name
            checked: root.present
            onToggled: {
                const on = checked;
                checked = Qt.binding(() => root.present);
                root.switched(on);
            }
        }
    }
}
