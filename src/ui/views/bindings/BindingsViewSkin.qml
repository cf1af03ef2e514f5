pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property BindingsView view

    frameOf: view
    actions: [
        BarButton {
            objectName: "add_binding_button"
            text: "Add a link"
            iconName: "add"
            onClicked: {
                root.view.addLink();
                list.positionViewAtEnd();
            }
        },
        BarButton {
            objectName: "save_btn"
            text: "Save"
            iconName: "check"
            onClicked: root.view.save()
        }
    ]

    CardList {
        id: list

        objectName: "bindings_list"
        anchors.fill: parent
        model: root.view.rows

        delegate: BindingItemRenderer {
            required property int linkId

            view: root.view
            onDeleteConfirmed: root.view.deleteLink(linkId)
            onSourcePressed: {
                root.view.pickSource(linkId);
                sourceCallout.open();
            }
            onTargetPressed: {
                root.view.pickTarget(linkId);
                targetCallout.open();
            }
        }
    }
    EmptyState {
        visible: root.view.rows.count === 0
        iconName: "link"
        title: root.view.tableArrived ? "No links yet" : "Waiting for the device"
        text: root.view.tableArrived ? "A link lets this device work another one directly. Press + to add one."
                                     : "If it runs on a battery, press one of its buttons to wake it."
    }
    Dialog {
        id: sourceCallout

        title: "Link from"
        onDismissed: close()
        buttons: [
            DefaultButtonSkinGray {
                objectName: "ep_cancel_btn"
                text: "Cancel"
                onClicked: sourceCallout.close()
            },
            DefaultButtonSkin {
                objectName: "ep_select_btn"
                text: "Select"
                onClicked: {
                    root.view.selectSource();
                    sourceCallout.close();
                }
            }
        ]

        SpinnerList {
            objectName: "source_ep_list"
            label: root.view.sourceName
            model: root.view.sourceItems
            field: root.view.sourceItem
        }
    }
    Dialog {
        id: targetCallout

        readonly property LinkTargetPicker picker: root.view.targetPicker

        title: "Link to"
        onDismissed: close()
        buttons: [
            DefaultButtonSkinGray {
                objectName: "cancel_btn"
                text: "Cancel"
                onClicked: targetCallout.close()
            },
            DefaultButtonSkin {
                objectName: "comp_select_btn"
                text: "Select"
                onClicked: {
                    root.view.selectTarget();
                    targetCallout.close();
                }
            }
        ]

        Caption {
            Layout.fillWidth: true
            visible: targetCallout.picker.deviceIndex < 0
            text: "No suitable device is available."
            wrapMode: Text.Wrap
        }
        DropDown {
            objectName: "device_list"
            visible: currentIndex >= 0
            label: "Device"
            model: targetCallout.picker.deviceNames
            currentIndex: targetCallout.picker.deviceIndex
            onActivated: index => targetCallout.picker.chooseDevice(index)
        }
        DropDown {
            objectName: "component_list"
            visible: currentIndex >= 0
            label: "Component"
            model: targetCallout.picker.componentNames
            currentIndex: targetCallout.picker.componentIndex
            onActivated: index => targetCallout.picker.chooseComponent(index)
        }
    }
}
