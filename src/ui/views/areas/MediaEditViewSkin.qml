import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property MediaEditView view

    frameOf: view
    actions: BarButton {
        objectName: "save_btn"
        enabled: root.view.canSave
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }
    Component.onCompleted: if (view.usesCamera) view.showCameraIn(videoHolder)

    Form {
        id: form

        Section {
            visible: root.view.usesCamera
            title: "Camera"

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: Math.min(320, form.width - 4 * Theme.margin)
                implicitHeight: Math.round(implicitWidth * 3 / 4)
                color: root.view.cameraFailed ? Theme.page : Theme.bar

                Item {
                    id: videoHolder

                    objectName: "video_holder"
                    anchors.fill: parent
                    visible: !root.view.cameraFailed
                    clip: true
                }
                EmptyState {
                    visible: root.view.cameraFailed
                    iconName: "no_photography"
                    text: "No camera could be opened. Check that one is connected and not in use."
                }
            }
            DefaultButtonSkin {
                objectName: "take_btn"
                Layout.alignment: Qt.AlignHCenter
                enabled: !root.view.cameraFailed
                text: "Take picture"
                iconName: "photo_camera"
                onClicked: root.view.take()
            }
        }
        Section {
            visible: root.view.hasImage || !root.view.usesCamera
            title: "Picture"

            Item {
                Layout.fillWidth: true
                implicitHeight: root.view.usesCamera ? 120 : 240

                Picture {
                    objectName: root.view.usesCamera ? "take_img" : "image"
                    anchors.fill: parent
                    visible: root.view.hasImage
                    image: root.view.image
                    radius: Theme.radius
                }
                EmptyState {
                    visible: !root.view.hasImage
                    iconName: "photo_library"
                    title: "No picture chosen"
                    text: "Choose a JPEG file of up to 2 MB."
                }
            }
            TextButton {
                objectName: "choose_btn"
                Layout.alignment: Qt.AlignHCenter
                visible: !root.view.usesCamera
                text: root.view.hasImage ? "Choose another file" : "Choose a file"
                onClicked: root.view.chooseFile()
            }
        }
    }
}
