pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

// A device's page that lists its view's controls in a scrolling form.
DevicePage {
    id: root

    required property ComponentListView listView

    deviceView: listView

    Connections {
        function onControlsChanged() {
            form.contentY = 0;
        }

        target: root.listView
    }
    Form {
        id: form

        objectName: "content_group"

        DeviceHeader {
            deviceView: root.listView
        }
        Repeater {
            id: hosts

            model: root.listView.controls

            ControlHost {
                required property Tmpl_ComponentTemplate modelData

                Layout.fillWidth: true
                control: modelData
            }
        }
    }
    EmptyState {
        visible: hosts.count === 0
        iconName: "tune"
        title: "Nothing to set here"
        text: "This device has no settings of its own."
    }
}
