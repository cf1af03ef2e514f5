import QtQuick
import QtQuick.Layouts
import Vellune

// The picture and the name of a view's device, for the top of its form.
RowLayout {
    id: root

    required property DeviceView deviceView

    Layout.fillWidth: true
    Layout.fillHeight: false
    visible: deviceView.deviceName !== ""
    spacing: 12

    Picture {
        Layout.preferredWidth: Theme.touch
        Layout.preferredHeight: Theme.touch
        source: root.deviceView.devicePicture
        fallback: "assets/devices/default.png"
        radius: Theme.touch / 2
        crop: true
    }
    Heading {
        objectName: "device_name"
        Layout.fillWidth: true
        text: root.deviceView.deviceName
        font.pixelSize: Theme.fontTitle
    }
}
