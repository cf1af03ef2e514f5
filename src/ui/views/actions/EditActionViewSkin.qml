pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property EditActionView view

    frameOf: view
    actions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        Section {
            TextField {
                objectName: "action_name"
                label: "Name"
                prompt: "Wizard name"
                field: root.view.name
            }
        }
        Section {
            objectName: "conditions_list"
            title: "Conditions"
            flat: true
            enabled: root.view.conditions.enabled
            actions: TextButton {
                objectName: "edit_btn"
                visible: root.view.conditions.rows.count > 1
                text: root.view.conditions.reordering ? "Done" : "Edit"
                Naming.part: root.view.conditions.reordering ? "Done reordering conditions" : "Edit the order of conditions"
                onClicked: root.view.conditions.toggleReordering()
            }

            Repeater {
                model: root.view.conditions.rows

                ConditionItemRenderer {
                    list: root.view.conditions
                }
            }
            NewRow {
                Layout.preferredHeight: 70
                text: "New condition"
                onClicked: root.view.new_condition()
            }
        }
        Section {
            objectName: "effects_list"
            title: "Effects"
            flat: true
            enabled: root.view.effects.enabled

            Repeater {
                model: root.view.effects.rows

                EffectsItemRenderer {
                    list: root.view.effects
                }
            }
            NewRow {
                Layout.preferredHeight: 60
                text: "New effect"
                onClicked: root.view.new_effect()
            }
        }
    }
}
