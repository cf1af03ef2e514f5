import QtQuick
import QtQuick.Layouts
import Vellune

// A controller or a responder of a scene.
HoldButton {
    id: root

    required property SceneMemberList list
    required property int index
    required property string summary
    required property string note
    required property string picture

    Layout.fillWidth: true
    implicitHeight: Math.max(60, implicitContentHeight + Theme.margin)
    leftPadding: 12
    rightPadding: Theme.smallGap
    text: summary || note
    deletable: true
    onTapped: list.edit(index)
    onDeleteConfirmed: list.remove(index)

    background: Card {
        color: Qt.tint(Theme.card, Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, root.emphasis))
    }
    contentItem: RowLayout {
        spacing: 12

        DeviceThumbnail {
            source: root.picture
        }
        Label {
            objectName: "device_name"
            Layout.fillWidth: true
            text: root.text
            color: root.summary === "" ? Theme.muted : Theme.ink
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 3
        }
        Icon {
            name: "chevron_right"
            color: Theme.faint
        }
    }
}
