import QtQuick
import Vellune

Page {
    id: root

    required property EditEffectView view

    frameOf: view
    actions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        Section {
            TextField {
                objectName: "effect_name"
                label: "Name"
                prompt: "Effect name"
                field: root.view.name
            }
        }
        Section {
            title: "What happens"

            DeviceStatePickerSkin {
                picker: root.view.picker
                stateLabel: "Action"
            }
        }
        Section {
            title: "When"

            LinkRow {
                objectName: "delay_txt"
                text: "Delay"
                iconName: "timer"
                value: root.view.delayText
                onClicked: delayCallout.open()
            }
        }
    }
    PickerDialog {
        id: delayCallout

        title: "Delay"

        OffsetPickerSkin {
            objectName: "delay_offset_picker"
            picker: root.view.delay
            whose: "Delay"
        }
    }
}
