import QtQuick
import QtQuick.Layouts
import Vellune

// A device's picture, small and round, beside a mention of it.
Picture {
    Layout.preferredWidth: 40
    Layout.preferredHeight: 40
    fallback: "assets/devices/default.png"
    radius: width / 2
    crop: true
}
