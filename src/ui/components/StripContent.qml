import QtQuick
import QtQuick.Layouts
import Vellune

// What a status strip holds: a spinner or an alert icon, and a text of up to two lines.
RowLayout {
    id: root

    required property BusyNotificator control
    // The strip, whose width bounds the text.
    required property Item strip

    spacing: Theme.gap

    Spinner {
        visible: root.control.busy
        color: Theme.inverse
    }
    Icon {
        objectName: "alert_icon"
        visible: root.control.alert
        name: "warning"
        size: 20
        color: Theme.warning
    }
    Label {
        objectName: "activity_label"
        Layout.maximumWidth: Math.max(0, root.strip.width - 56)
        text: root.control.text
        color: Theme.inverse
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 2
        font.pixelSize: Theme.fontSmall
        font.weight: Font.Medium
    }
}
