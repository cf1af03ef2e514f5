pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Vellune

Page {
    id: root

    required property AreasView view

    objectName: "areas"
    frameOf: view
    color: Theme.card

    EmptyState {
        objectName: "splash_group"
        visible: root.view.tiles.count === 0
        iconName: "home"
        title: "Vellune"
        text: root.view.emptyText
    }
    GridView {
        id: grid

        readonly property int columns: Math.max(1, Math.floor((width - Theme.margin) / cellWidth))

        objectName: "tile_group"
        anchors.fill: parent
        clip: true
        cellWidth: 150 + Theme.margin
        cellHeight: cellWidth
        leftMargin: Math.floor((width - columns * cellWidth + Theme.margin) / 2)
        topMargin: Theme.margin
        bottomMargin: Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        model: root.view.tiles
        Accessible.role: Accessible.List
        T.ScrollBar.vertical: ScrollBar {}
        // A grid that is made before it has a width would stay scrolled to its first margin.
        onLeftMarginChanged: contentX = -leftMargin

        delegate: AreaItemRenderer {
            required property int index

            onTapped: root.view.openArea(index)
            onDeleteConfirmed: root.view.deleteArea(index)
        }

        FocusFollower {}
    }
}
