pragma ComponentBehavior: Bound

import QtQuick
import Vellune

Page {
    id: root

    required property ScenesView view

    frameOf: view

    CardList {
        objectName: "scenes_list"
        anchors.fill: parent
        model: root.view.rows

        delegate: ScenesItemRenderer {
            required property int index

            onTapped: root.view.openScene(index)
            onActivated: root.view.activateScene(index)
            onDeactivated: root.view.deactivateScene(index)
            onDeleteConfirmed: root.view.deleteScene(index)
        }
    }
    EmptyState {
        visible: root.view.empty
        iconName: "palette"
        title: "No scenes yet"
        text: "A scene sets several devices with one tap. Choose Add a Scene from the menu."
    }
}
