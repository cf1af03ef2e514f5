pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property IOList list
    property bool opensSettings: false

    spacing: Theme.gap

    Repeater {
        model: root.list.rows

        IOItemRenderer {
            required property int index

            Layout.topMargin: heading !== "" && index > 0 ? Theme.gap : 0
            opensSettings: root.opensSettings
            onTapped: root.list.tap(index)
            onFlipped: on => root.list.flip(index, on)
        }
    }
}
