pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

RowLayout {
    id: root

    required property Tmpl_DimmerSlider control
    readonly property bool stretches: true
    readonly property bool inRow: control.currentState === "Device"

    spacing: 0

    Repeater {
        model: root.inRow ? 1 : 0

        RowLayout {
            spacing: 0

            DimmerStepButton {
                objectName: "left_btn"
                control: root.control
                direction: Tmpl_DimmerSlider.DOWN
            }
            DimmerTrack {
                control: root.control
            }
            DimmerStepButton {
                objectName: "right_btn"
                control: root.control
                direction: Tmpl_DimmerSlider.UP
            }
        }
    }
    Repeater {
        model: root.inRow ? 0 : 1

        ColumnLayout {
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
            DimmerTrack {
                control: root.control
            }
        }
    }
}
