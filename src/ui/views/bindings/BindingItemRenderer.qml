import QtQuick
import QtQuick.Layouts
import Vellune

// A link: its source and its target, side by side or, on a phone, one above the other.
HoldButton {
    id: root

    required property BindingsView view
    required property string name
    required property string targetName
    required property string targetDetail
    required property string targetPicture
    readonly property bool narrow: width < Theme.narrowWidth

    signal sourcePressed
    signal targetPressed

    // `side` starts the names of its parts.
    component LinkEnd: RowLayout {
        id: end

        property string side
        property string picture
        property string name
        property string detail

        signal pressed

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 12

        DeviceThumbnail {
            objectName: end.side + "_image"
            source: end.picture
        }
        ColumnLayout {
            spacing: 2

            Heading {
                objectName: end.side + "_name_label"
                Layout.fillWidth: true
                text: end.name
            }
            Caption {
                objectName: end.side + "_detail_label"
                Layout.fillWidth: true
                visible: text !== ""
                text: end.detail
            }
        }
        IconButton {
            objectName: end.side + "_btn"
            text: "Choose the " + end.side
            iconName: "edit"
            color: Theme.accent
            onClicked: end.pressed()
        }
    }

    width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : implicitWidth
    padding: 12
    rightPadding: Theme.gap
    text: name + " to " + targetName
    deletable: true

    background: Card {}
    contentItem: GridLayout {
        columns: root.narrow ? 1 : 3
        columnSpacing: Theme.margin
        rowSpacing: 0

        LinkEnd {
            side: "source"
            picture: root.view.sourcePicture
            name: root.view.sourceName
            detail: root.name
            onPressed: root.sourcePressed()
        }
        Icon {
            Layout.leftMargin: root.narrow ? 10 : 0
            Layout.rightMargin: Theme.gap
            name: root.narrow ? "arrow_downward" : "arrow_forward"
            size: 20
            color: Theme.faint
        }
        LinkEnd {
            side: "target"
            picture: root.targetPicture
            name: root.targetName
            detail: root.targetDetail
            onPressed: root.targetPressed()
        }
    }
}
