import QtQuick
import Vellune

ComponentListPage {
    id: root

    required property Dev_Pluvix16View view

    listView: view
    moreActions: [
        BarButton {
            objectName: "configuration_button"
            text: "Program timers"
            iconName: "timer"
            onClicked: root.view.showTimers()
        },
        BarButton {
            objectName: "configuration2_button"
            visible: root.view.hasSettings
            text: "Settings"
            iconName: "settings"
            onClicked: root.view.showSettings()
        }
    ]
}
