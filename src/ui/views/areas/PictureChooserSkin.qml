pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vellune

// An editor's picture as a button, which opens the choice of pictures.
Tappable {
    id: root

    required property PictureChooser control
    // The name of what the picture shows, which names the button: "Garage Change picture".
    property string whose

    objectName: "pic_callout"
    implicitWidth: 72
    implicitHeight: 72
    text: "Change picture"
    Naming.part: whose + " " + text
    onClicked: control.show()

    contentItem: Picture {
        objectName: "picture"
        source: root.control.source
        fallback: root.control.fallback
        radius: Theme.radius
        crop: true
    }

    Rectangle {
        x: root.width - width + Theme.smallGap
        y: root.height - height + Theme.smallGap
        z: 1
        width: 28
        height: width
        radius: width / 2
        color: root.hovered ? Qt.darker(Theme.accent, 1.15) : Theme.accent
        border.color: Theme.card
        border.width: 2

        Icon {
            anchors.centerIn: parent
            name: "edit"
            size: 14
            color: Theme.inverse
        }
    }

    Dialog {
        objectName: "picture_chooser"
        title: "Choose a picture"
        maximumWidth: 6 * (root.control.tileSize + Theme.gap) + grid.scrollBarRoom + 2 * padding
        closeIcon: true
        visible: root.control.open
        onDismissed: root.control.hide()
        buttons: [
            DefaultButtonSkin {
                objectName: "gallery"
                visible: root.control.gallery
                text: "Gallery"
                iconName: "photo_library"
                onClicked: root.control.useGallery()
            },
            DefaultButtonSkin {
                objectName: "camera"
                visible: root.control.camera
                text: "Camera"
                iconName: "photo_camera"
                onClicked: root.control.useCamera()
            }
        ]

        GridView {
            id: grid

            // The scroll bar takes its own column, so that it covers no tile.
            readonly property int scrollBarRoom: scrollBar.implicitWidth
            readonly property int columns: Math.max(1, Math.floor((width - scrollBarRoom) / cellHeight))

            objectName: "images_group"
            Layout.fillWidth: true
            implicitHeight: Math.min(Math.ceil(count / columns), 4.5) * cellHeight
            cellWidth: Math.floor((width - scrollBarRoom) / columns)
            cellHeight: root.control.tileSize + Theme.gap
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.control.tiles
            T.ScrollBar.vertical: ScrollBar {
                id: scrollBar
            }

            delegate: Tappable {
                id: tile

                required property int index
                required property string file
                required property string address
                required property string label

                objectName: file
                width: grid.cellWidth
                height: grid.cellHeight
                text: label
                onClicked: root.control.onImageClick(file)
                onActiveFocusChanged: if (activeFocus) grid.positionViewAtIndex(index, GridView.Contain)

                background: Rectangle {
                    radius: Theme.radius
                    color: Theme.accent
                    opacity: tile.address === root.control.source ? 0.35 : tile.emphasis
                }

                Picture {
                    anchors.centerIn: parent
                    width: root.control.tileSize
                    height: width
                    source: tile.address
                    radius: Theme.radius
                    crop: true
                }
            }
        }
    }
}
