import QtQuick
import QtQuick.Layouts
import Vellune

RowLayout {
    id: root

    required property DateSpinner spinner

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    SpinnerList {
        label: "Day"
        model: root.spinner.dayChoices
        field: root.spinner.day
    }
    SpinnerList {
        label: "Month"
        model: root.spinner.monthChoices
        field: root.spinner.month
    }
    SpinnerList {
        label: "Year"
        model: root.spinner.yearChoices
        field: root.spinner.year
    }
}
