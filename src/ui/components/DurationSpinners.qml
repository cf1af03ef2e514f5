import QtQuick
import QtQuick.Layouts
import Vellune

// The three wheels of a duration, over its limit.
ColumnLayout {
    id: root

    required property DurationField field

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap

        SpinnerList {
            objectName: "hours_spinner"
            Layout.preferredWidth: 1
            label: "Hours"
            model: root.field.hourChoices
            currentIndex: root.field.hours
            onActivated: index => root.field.edit(index, root.field.minutes, root.field.seconds)
        }
        SpinnerList {
            objectName: "minutes_spinner"
            Layout.preferredWidth: 1
            label: "Minutes"
            model: root.field.minuteChoices
            currentIndex: root.field.minutes
            onActivated: index => root.field.edit(root.field.hours, index, root.field.seconds)
        }
        SpinnerList {
            objectName: "seconds_spinner"
            Layout.preferredWidth: 1
            label: "Seconds"
            model: root.field.minuteChoices
            currentIndex: root.field.seconds
            onActivated: index => root.field.edit(root.field.hours, root.field.minutes, index)
        }
    }
    Caption {
        Layout.fillWidth: true
        text: root.field.limitText
    }
}
