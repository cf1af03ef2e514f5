import QtQuick
import QtQuick.Layouts
import Vellune

// A slider in an editor, under its sentence and a condition's comparison. Children follow.
ColumnLayout {
    id: root

    required property SliderControl control

    spacing: 12

    Heading {
        objectName: "label_condition_effect"
        Layout.fillWidth: true
        text: root.control.caption
        wrapMode: Text.Wrap
    }
    Segments {
        objectName: "plus_minus_toogle"
        visible: root.control.currentState === "Condition"
        model: ["Greater than", "Less than"]
        currentIndex: root.control.lessThan ? 1 : 0
        onActivated: index => root.control.setLessThan(index === 1)
    }
    SliderTrack {
        control: root.control
    }
}
