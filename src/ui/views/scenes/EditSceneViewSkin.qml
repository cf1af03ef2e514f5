import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property EditSceneView view

    frameOf: view
    actions: BarButton {
        objectName: "save_btn"
        enabled: root.view.ready
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        enabled: root.view.ready

        Section {
            TextField {
                objectName: "scene_name"
                label: "Name"
                prompt: "Scene name"
                field: root.view.name
            }
            Labelled {
                label: "Transition time"

                RowLayout {
                    spacing: Theme.smallGap

                    Slider {
                        objectName: "transition_time_sldr"
                        Layout.fillWidth: true
                        to: root.view.longestTransition
                        value: root.view.transitionTime
                        Naming.part: "Transition time in seconds"
                        onMoved: root.view.setTransitionTime(Math.round(value))
                    }
                    Heading {
                        objectName: "trans_text"
                        Layout.minimumWidth: Theme.wideGap + Theme.gap
                        text: root.view.transitionTime
                        horizontalAlignment: Text.AlignRight
                    }
                    Caption {
                        text: "sec"
                    }
                }
            }
        }
        SceneMemberSection {
            objectName: "controllers_list"
            list: root.view.controllers
            title: "Controllers"
            explanation: "Switches and buttons that start the scene. These are optional."
            newText: "New controller"
        }
        SceneMemberSection {
            objectName: "responders_list"
            list: root.view.responders
            title: "Responders"
            explanation: "The devices that the scene sets."
            newText: "New responder"
        }
    }
}
