import QtQuick
import QtQuick.Layouts
import Vellune

RuleValueForm {
    id: root

    required property ValuePickerControl picker

    rule: picker

    RowLayout {
        spacing: Theme.gap

        SpinnerList {
            objectName: "value_spinner"
            label: "Value"
            model: root.picker.choices
            currentIndex: root.picker.choice
            onActivated: index => root.picker.choose(index)
        }
        ToggleSkinTemperatureCF {
            objectName: "type_toggle"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.topMargin: 20
            visible: root.picker.unitShown
            text: "Fahrenheit"
            checked: root.picker.fahrenheit
            onToggled: root.picker.setFahrenheit(checked)
        }
    }
}
