import QtQuick
import QtQuick.Layouts
import Vellune

RowLayout {
    id: root

    required property TimeSpinner spinner

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    SpinnerList {
        label: "Hour"
        model: root.spinner.hourChoices
        field: root.spinner.hour
    }
    SpinnerList {
        label: "Minute"
        model: root.spinner.minuteChoices
        field: root.spinner.minute
    }
    SpinnerList {
        label: "AM/PM"
        model: ["AM", "PM"]
        field: root.spinner.half
    }
}
