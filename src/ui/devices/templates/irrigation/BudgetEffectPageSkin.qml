import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property BudgetEffectPage page

    spacing: 12

    Heading {
        objectName: "label_effect"
        Layout.fillWidth: true
        text: "Change timer to " + root.page.dataTip
    }
    Slider {
        objectName: "slider"
        Layout.fillWidth: true
        to: root.page.maximum
        value: root.page.percent
        dataTip: root.page.dataTip
        Naming.part: "Water budget"
        onMoved: root.page.choose(Math.round(value))
    }
}
