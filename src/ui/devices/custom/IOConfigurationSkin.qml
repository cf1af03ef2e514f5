import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property IOConfiguration view

    frameOf: view
    actions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        ControlHost {
            Layout.fillWidth: true
            control: root.view.control
        }
    }
}
