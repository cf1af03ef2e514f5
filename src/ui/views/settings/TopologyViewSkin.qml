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
        // Fit leaves the legend's band and the hanging buttons' column alone.
        freeArea: Qt.rect(0, 0, width - (hanging.visible ? hanging.width + 2 * hanging.anchors.margins : 0),
                          legend.y - Theme.gap)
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
        id: legend

        objectName: "legend"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        visible: !root.view.graph.empty
        control: root.view.graph
    }
    Rectangle {
        id: hanging

        objectName: "zoom_buttons"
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
