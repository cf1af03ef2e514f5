pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property RelayGrid grid

    spacing: 12

    GridLayout {
        objectName: "relay_tile_group"
        columns: tiles.count % 3 === 0 ? 3 : 4
        columnSpacing: Theme.gap
        rowSpacing: 12

        Repeater {
            id: tiles

            model: root.grid.tiles

            OutputEffectControlSkin {
                required property OutputEffectControl modelData

                objectName: "tile " + modelData.title
                Layout.preferredWidth: 1
                control: modelData
            }
        }
    }
    Caption {
        Layout.fillWidth: true
        visible: tiles.count > 0
        text: root.grid.hint
        wrapMode: Text.Wrap
    }
}
