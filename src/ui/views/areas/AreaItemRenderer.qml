import QtQuick
import Vellune

// The tile of an area.
HoldButton {
    id: root

    required property int areaId
    required property string areaName
    required property string picture
    required property int devicesCount
    required property bool local

    objectName: "area_" + areaId
    implicitWidth: 150
    implicitHeight: 150
    text: areaName
    deletable: !local
    focusOutset: 4
    Accessible.description: count.text

    background: Picture {
        objectName: "image"
        source: root.picture
        fallback: "assets/areas/default.jpg"
        radius: root.radius
        crop: true

        // Keeps the name readable on any photo.
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            gradient: Gradient {
                GradientStop { position: 0.4; color: Qt.rgba(0, 0, 0, root.emphasis) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, root.emphasis + (root.picture.startsWith("assets/") ? 0 : 0.65)) }
            }
        }
    }

    Column {
        x: 14
        y: root.height - height - 12
        width: root.width - 2 * x
        spacing: 2

        Heading {
            width: parent.width
            text: root.areaName
            color: Theme.inverse
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
        Caption {
            id: count

            objectName: "count_label"
            width: parent.width
            text: root.devicesCount < 0 ? "" : "Devices: " + root.devicesCount
            color: Theme.inverse
        }
    }
}
