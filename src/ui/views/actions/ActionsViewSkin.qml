pragma ComponentBehavior: Bound

import QtQuick
import Vellune

Page {
    id: root

    required property ActionsView view

    frameOf: view

    CardList {
        objectName: "actions_list"
        anchors.fill: parent
        model: root.view.rows

        delegate: ActionsItemRenderer {
            required property int index

            onTapped: root.view.openWizard(index)
            onSwitched: on => root.view.switchWizard(index, on)
            onDeleteConfirmed: root.view.deleteWizard(index)
        }
    }
    EmptyState {
        visible: root.view.empty
        iconName: "auto_fix_high"
        title: "No wizards yet"
        text: "A wizard works your devices for you, at a set time or when something happens. Choose Add a Wizard from the menu."
    }
}
