import QtQuick
import Vellune

Rectangle {
    id: root

    required property Quenlith app

    color: Theme.line

    Item {
        anchors.fill: parent
        anchors.bottomMargin: discoveryLine.height
        visible: !root.app.accountPopup.open

        ViewHost {
            id: menuPane

            objectName: "menu_pane"
            width: Math.min(Theme.menuPaneWidth, Math.round(root.width / 2))
            height: parent.height
            visible: navigator !== null && navigator.activeView !== null
            navigator: root.app.menuNavigator
        }
        ViewHost {
            objectName: "content_pane"
            x: menuPane.visible ? menuPane.width + 1 : 0
            width: root.width - x
            height: parent.height
            navigator: root.app.contentNavigator
        }
        NotificationsCalloutButtonSkin {
            x: Math.round((root.width - width) / 2)
            control: root.app.drawer
        }
    }
    DiscoveryLineSkin {
        id: discoveryLine

        anchors.bottom: parent.bottom
        width: root.width
        visible: control.shown && !root.app.accountPopup.open
        control: root.app.discoveryLine
    }
    OnDemand {
        anchors.fill: parent
        control: root.app.accountPopup
        skin: Qt.resolvedUrl("components/popups/CloudAccountPopupSkin.qml")
        wanted: root.app.accountPopup.open
    }
    OnDemand {
        control: root.app.drawer
        skin: Qt.resolvedUrl("views/notifications/NotificationsCallout.qml")
        wanted: root.app.drawer.open
    }
    OnDemand {
        control: root.app.pinPopup
        skin: Qt.resolvedUrl("components/popups/PinRequestPopupSkin.qml")
        wanted: root.app.pinPopup.open
    }
    OnDemand {
        control: root.app.messagePopup
        skin: Qt.resolvedUrl("components/popups/MessagePopupSkin.qml")
        wanted: root.app.messagePopup.open
    }
}
