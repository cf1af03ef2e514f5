import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property EditAreaView view

    frameOf: view
    actions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        Section {
            title: "Area"

            PictureChooserSkin {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gap
                implicitWidth: 150
                implicitHeight: 150
                control: root.view.picture
                whose: root.view.name.text
            }
            TextField {
                objectName: "name_field"
                label: "Name"
                field: root.view.name
            }
        }
    }
}
