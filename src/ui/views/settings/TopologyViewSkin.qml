import QtQuick
import Vellune

Page {
    id: root

    required property TopologyView view
    // A narrow bar has no room for the zoom buttons beside the title, so they hang below it.
    readonly property bool narrow: width < Theme.narrowWidth

    frameOf: view
    actions: [
        TopologyZoomButtons {
            visible: !root.narrow
            view: root.view
        },
        BarButton {
            objectName: "refresh_button"
            text: "Refresh"
            iconName: "refresh"
            onClicked: root.view.refresh()
        }
    ]

    TopologyCanvas {
        objectName: "graph"
        anchors.fill: parent
        visible: !root.view.graph.empty
        control: root.view.graph
        fillColor: Theme.card
        Accessible.role: Accessible.Graphic
        Accessible.name: "Network graph"
    }
    EmptyState {
        visible: root.view.graph.empty
        iconName: "device_hub"
        title: root.view.waiting ? "Mapping the network" : "No network to show"
        text: root.view.waiting ? "Each device is asked for its neighbors."
                                : "Refresh to ask the gateway again."
    }
    TopologyLegend {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        visible: !root.view.graph.empty
        control: root.view.graph
    }
    Rectangle {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.smallGap
        width: hangingButtons.width
        height: hangingButtons.height
        visible: root.narrow && !root.view.graph.empty
        radius: width / 2
        color: Theme.bar

        TopologyZoomButtons {
            id: hangingButtons

            columns: 1
            view: root.view
        }
    }
}
