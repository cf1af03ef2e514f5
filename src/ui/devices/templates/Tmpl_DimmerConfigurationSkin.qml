pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property Tmpl_DimmerConfiguration control

    ControlPart {
        shown: root.control.currentState === "Custom"

        ColumnLayout {
            spacing: Theme.margin

            Section {
                title: "On level"

                FormRow {
                    objectName: "on_level"
                    label: "Brightness when switched on"

                    Heading {
                        text: root.control.dataTip
                    }
                }
                Slider {
                    objectName: "on_level_slider"
                    Layout.fillWidth: true
                    enabled: root.control.onLevelEnabled
                    from: root.control.minimum
                    to: root.control.maximum
                    stepSize: root.control.step
                    value: root.control.onLevel
                    dataTip: root.control.dataTip
                    Naming.part: "On level"
                    onMoved: root.control.moveThumb(Math.round(value))
                    onCommitted: root.control.releaseThumb()
                }
            }
            Section {
                title: "Transition time"

                FormRow {
                    label: "Time to fade on and off"
                }
                DurationSpinners {
                    objectName: "spinner_container"
                    enabled: root.control.transitionEnabled
                    field: root.control.transition
                }
            }
        }
    }
}
