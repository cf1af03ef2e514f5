import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property ZoneEditView view

    frameOf: view
    actions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        Section {
            objectName: "name_group"
            title: "Zone " + root.view.zone

            TextField {
                objectName: "name_ti"
                label: "Name"
                field: root.view.name
                onAccepted: root.view.save()
            }
            Caption {
                Layout.fillWidth: true
                text: "The name is kept in this app, not in the controller."
                wrapMode: Text.Wrap
            }
        }
    }
}
