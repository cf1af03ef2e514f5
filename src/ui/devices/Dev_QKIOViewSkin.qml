import QtQuick
import Vellune

ComponentListPage {
    id: root

    required property Dev_QKIOView view

    listView: view
    moreActions: BarButton {
        objectName: "configuration_button"
        visible: root.view.configurable
        text: "Configuration"
        iconName: "settings"
        onClicked: root.view.openConfiguration()
    }
}
