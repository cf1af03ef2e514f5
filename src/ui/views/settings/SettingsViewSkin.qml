pragma ComponentBehavior: Bound

import QtQuick
import Vellune

Page {
    id: root

    required property SettingsView view

    objectName: "gateway_list"
    frameOf: view
    menuIconName: "add"
    menuText: "Add or discover a gateway"

    menu: Component {
        CalloutMenu {
            MenuEntry {
                objectName: "add_server_button"
                text: "Add a Gateway"
                iconName: "edit"
                onTriggered: root.view.add()
            }
            MenuEntry {
                objectName: "discover_btn"
                text: "Discover Gateways"
                iconName: "search"
                onTriggered: root.view.discover()
            }
        }
    }

    CardList {
        objectName: "server_list"
        width: parent.width
        height: account.y - Theme.gap
        bottomMargin: Theme.gap
        enabled: !root.view.switching
        model: root.view.servers

        delegate: ServerItemRenderer {
            selected: connectionId === root.view.editedId
            onSwitched: root.view.switchTo(connectionId)
            onTapped: root.view.edit(connectionId)
            onDeleteConfirmed: root.view.remove(connectionId)
        }
    }
    Item {
        width: parent.width
        height: account.y
        visible: root.view.servers.count === 0

        EmptyState {
            iconName: "router"
            title: "No gateways yet"
            text: "Add your gateway by its address, or discover it on your network."
        }
    }
    ListCard {
        id: account

        objectName: root.view.logged ? "account_btn2" : "account_btn"
        x: Theme.margin
        y: parent.height - height - Theme.stripHeight - Theme.gap
        width: parent.width - 2 * x
        iconName: "person"
        text: root.view.logged ? "My Account" : "Log In"
        detail: root.view.logged ? "Profile and gateways" : "Connect from anywhere"
        onTapped: root.view.openAccount()
    }
}
