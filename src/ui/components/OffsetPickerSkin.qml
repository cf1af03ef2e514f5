import QtQuick
import QtQuick.Layouts
import Vellune

RowLayout {
    id: root

    required property OffsetPicker picker
    // What the offset is, which names its spinners: "Delay Hours".
    property string whose

    Layout.fillWidth: true
    Naming.owner: whose
    Layout.fillHeight: false
    spacing: Theme.gap

    Labelled {
        Layout.fillWidth: false
        Layout.fillHeight: true
        Layout.preferredWidth: Theme.badgeSize
        visible: root.picker.hasSign
        label: root.picker.minus.on ? "Before" : "After"

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ToggleSkinPlusMinus {
                objectName: "plus_minus_toogle"
                anchors.verticalCenter: parent.verticalCenter
                text: "Before instead of after"
                checked: root.picker.minus.on
                onToggled: root.picker.minus.edit(checked)
            }
        }
    }
    SpinnerList {
        objectName: "days_spinner"
        visible: root.picker.hasDays
        label: "Days"
        model: root.picker.dayChoices
        field: root.picker.days
    }
    SpinnerList {
        objectName: "hours_spinner"
        label: "Hours"
        model: root.picker.hourChoices
        field: root.picker.hours
    }
    SpinnerList {
        objectName: "minutes_spinner"
        label: "Minutes"
        model: root.picker.minuteChoices
        field: root.picker.minutes
    }
    SpinnerList {
        objectName: "seconds_spinner"
        visible: root.picker.hasSeconds
        label: "Seconds"
        model: root.picker.minuteChoices
        field: root.picker.seconds
    }
}
