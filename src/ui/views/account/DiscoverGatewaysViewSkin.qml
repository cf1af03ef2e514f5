pragma ComponentBehavior: Bound

import QtQuick
import Vellune

Page {
    id: root

    required property DiscoverGatewaysView view

    objectName: "gateway_discovery"
    frameOf: view
    backVisible: !view.tablet

    actions: [
        BarButton {
            objectName: "manual_update_btn"
            text: "Search again"
            iconName: "refresh"
            onClicked: root.view.discover()
        },
        BarButton {
            objectName: "save_btn"
            text: "Save"
            iconName: "check"
            enabled: root.view.canSave
            onClicked: root.view.save()
        }
    ]

    Segments {
        id: tabs

        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * x
        model: ["On-line (" + root.view.online.count + ")", "Off-line (" + root.view.offline.count + ")"]
        names: ["online_button", "offline_button"]
        currentIndex: root.view.showsOffline ? 1 : 0
        onActivated: index => root.view.showsOffline = index === 1
    }
    Caption {
        id: hint

        x: Theme.margin + Theme.smallGap
        y: tabs.y + tabs.height + 12
        width: parent.width - 2 * x
        visible: list.count > 0
        text: root.view.showsOffline ? "These have not answered. You can save them all the same."
                                     : "Switch on the gateways that you want to keep, then save."
        wrapMode: Text.Wrap
    }
    CardList {
        id: list

        objectName: root.view.showsOffline ? "discovered_not_connected_devices" : "discovered_devices"
        y: hint.y + hint.height + Theme.smallGap
        width: parent.width
        height: parent.height - y
        topMargin: Theme.gap
        model: root.view.showsOffline ? root.view.offline : root.view.online

        delegate: DiscoveredGatewayItemRenderer {
            onSelected: on => root.view.setSelected(position, on)
        }
    }
    EmptyState {
        visible: list.count === 0
        iconName: root.view.searching ? "wifi_tethering" : "router"
        title: root.view.searching ? "Looking for gateways"
                                   : root.view.showsOffline ? "No gateways off-line" : "No gateways on-line"
        text: root.view.emptyText
    }
}
