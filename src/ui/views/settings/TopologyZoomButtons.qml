import QtQuick
import Vellune

Grid {
    id: root

    required property TopologyView view

    enabled: view.canZoom

    BarButton {
        objectName: "zoom_in"
        text: "Zoom in"
        iconName: "zoom_in"
        onClicked: root.view.zoom_in()
    }
    BarButton {
        objectName: "zoom_out"
        text: "Zoom out"
        iconName: "zoom_out"
        onClicked: root.view.zoom_out()
    }
    BarButton {
        objectName: "fit"
        text: "Fit"
        iconName: "zoom_out_map"
        onClicked: root.view.fit()
    }
}
