import QtQuick
import QtQuick.Layouts
import Vellune

DevicePage {
    id: root

    required property Dev_IPCameraView view

    component Arrow: IconButton {
        color: Theme.accent
        fill: Theme.wash(Theme.accent)
    }

    deviceView: view
    moreActions: BarButton {
        objectName: "edit_callout_btn"
        text: "Camera settings"
        iconName: "settings"
        onClicked: root.view.settingsOpen = true
    }

    MouseArea {
        property point start

        anchors.fill: parent
        onPressed: start = Qt.point(mouseX, mouseY)
        onReleased: root.view.swipe(mouseX - start.x, mouseY - start.y)
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.bottomMargin: Theme.stripHeight + Theme.gap
        spacing: Theme.margin

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            DeviceHeader {
                deviceView: root.view
            }
            DefaultButtonSkinGray {
                objectName: "connect_button"
                text: root.view.connectCaption
                onClicked: root.view.toggleConnection()
            }
        }
        IPCameraSkin {
            objectName: "ip_camera_holer"
            Layout.fillWidth: true
            Layout.fillHeight: true
            control: root.view.camera
            iconVisible: !root.view.waiting

            Row {
                objectName: "indicator_group"
                anchors.centerIn: parent
                visible: root.view.waiting
                spacing: Theme.gap

                Spinner {}
                Label {
                    objectName: "indicator_label"
                    text: root.view.indicatorText
                    color: Theme.inverse
                }
            }
        }
        Row {
            objectName: "camera_controls"
            Layout.alignment: Qt.AlignHCenter
            visible: root.view.movable
            spacing: Theme.margin

            Arrow {
                text: "Pan left"
                iconName: "arrow_back"
                onClicked: root.view.turn(-1, 0)
            }
            Arrow {
                text: "Tilt up"
                iconName: "arrow_upward"
                onClicked: root.view.turn(0, -1)
            }
            Arrow {
                text: "Tilt down"
                iconName: "arrow_downward"
                onClicked: root.view.turn(0, 1)
            }
            Arrow {
                text: "Pan right"
                iconName: "arrow_forward"
                onClicked: root.view.turn(1, 0)
            }
        }
    }
    Dialog {
        objectName: "camera_settings"
        visible: root.view.settingsOpen
        title: "Camera settings"
        closeIcon: true
        onDismissed: root.view.settingsOpen = false
        buttons: [
            DefaultButtonSkinGray {
                objectName: "connect_button"
                text: root.view.connectCaption
                onClicked: root.view.toggleConnection()
            },
            DefaultButtonSkin {
                objectName: "save_button"
                text: "Save"
                onClicked: root.view.save()
            }
        ]

        HostAndPort {
            host: root.view.host
            port: root.view.port
        }
        TextField {
            objectName: "path_ti"
            label: "Picture path"
            field: root.view.path
        }
        TextField {
            objectName: "move_path_ti"
            label: "Pan and tilt path"
            prompt: "None for a fixed camera"
            field: root.view.movePath
        }
        RowLayout {
            spacing: 12

            TextField {
                objectName: "user_ti"
                label: "User name"
                field: root.view.username
            }
            TextField {
                objectName: "pass_ti"
                label: "Password"
                secret: true
                field: root.view.password
            }
        }
        SwitchRow {
            objectName: "upside_down_cb"
            label: "Mounted upside down"
            field: root.view.upsideDown
        }
    }
}
