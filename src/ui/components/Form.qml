import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vellune

// A scrolling column of `Section`s, centred and no wider than is good to read.
Flickable {
    id: root

    property int maximumWidth: Theme.formWidth
    // Content that is shorter than the form stands in the middle.
    property bool centred: false
    default property alias content: column.data

    anchors.fill: parent
    clip: true
    contentHeight: column.implicitHeight + Theme.margin + Theme.stripHeight + Theme.gap
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    T.ScrollBar.vertical: ScrollBar {}

    FocusFollower {}

    ColumnLayout {
        id: column

        x: Math.round((root.width - width) / 2)
        y: Math.max(Theme.margin, root.centred ? Math.round((root.height - implicitHeight) / 2) : 0)
        width: Math.min(root.maximumWidth, root.width - 2 * Theme.margin)
        spacing: Theme.margin
    }
}
