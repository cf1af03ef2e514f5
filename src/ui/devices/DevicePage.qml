import QtQuick
import Vellune

// The frame of a device's view: a page whose last action opens the device editor.
Page {
    id: root

    required property DeviceView deviceView
    // `BarButton`s that go before that one.
    property alias moreActions: moreSlot.data
    property bool editVisible: true
    // Some views know their edit button by another name.
    property string editName: "edit_device"

    frameOf: deviceView
    actions: [
        Row {
            id: moreSlot
        },
        BarButton {
            objectName: root.editName
            visible: root.editVisible
            text: "Edit device"
            iconName: "edit"
            onClicked: root.deviceView.editDevice()
        }
    ]
}
