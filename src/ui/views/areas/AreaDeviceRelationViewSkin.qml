pragma ComponentBehavior: Bound

import QtQuick
import Vellune

Page {
    id: root

    required property AreaDeviceRelationView view

    frameOf: view

    CardList {
        id: list

        objectName: "items_list"
        anchors.fill: parent
        model: root.view.items

        delegate: CheckItemRenderer {
            width: list.width - list.leftMargin - list.rightMargin
            enabled: !root.view.changing
            fallback: root.view.fallbackPicture
            onSwitched: on => root.view.setPresent(index, on)
        }
    }
    EmptyState {
        visible: root.view.loaded && list.count === 0
        iconName: root.view.listsDevices ? "devices_other" : "grid_view"
        title: root.view.listsDevices ? "No devices" : "No areas"
        text: root.view.listsDevices ? "Devices show here once they have joined the gateway."
                                     : "Add an area on the home screen, then put this device into it."
    }
}
