import QtQuick
import Vellune

Page {
    id: root

    required property SceneMemberEditor view

    frameOf: view
    actions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        Section {
            title: root.view.heading

            DeviceStatePickerSkin {
                picker: root.view.picker
                stateLabel: root.view.stateLabel
            }
        }
    }
}
