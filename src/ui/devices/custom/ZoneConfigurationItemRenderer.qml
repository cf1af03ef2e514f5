import QtQuick
import QtQuick.Layouts
import Vellune

// A zone's name and its run time.
RowLayout {
    id: root

    required property string zone_name
    required property string timerText

    signal edited(string text)

    spacing: Theme.gap

    Label {
        objectName: "name_lbl"
        Layout.fillWidth: true
        text: root.zone_name
    }
    TextField {
        objectName: "timer_ti"
        Layout.fillWidth: false
        Layout.preferredWidth: 112
        text: root.timerText
        numeric: true
        suffix: "min"
        maximumLength: 6
        accessibleName: "Run time of " + root.zone_name
        onEdited: text => root.edited(text)
    }
}
