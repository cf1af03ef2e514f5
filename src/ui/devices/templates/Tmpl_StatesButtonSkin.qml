import QtQuick
import QtQuick.Layouts
import Vellune

// The state's icon beside the title and the state's name.
StateChip {
    id: root

    required property Tmpl_StatesButton control

    objectName: "states_button"
    implicitWidth: Math.max(74, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: 6
    rightPadding: Theme.gap
    text: control.title
    color: control.button.color
    Accessible.description: control.button.caption
    onClicked: control.button.tap()

    contentItem: RowLayout {
        spacing: Theme.smallGap

        Icon {
            name: root.control.button.icon
            color: root.color
            size: 20
        }
        Column {
            Layout.fillWidth: true

            Caption {
                objectName: "title_tf"
                visible: text !== root.control.button.caption
                text: root.control.title
                font.pixelSize: Theme.fontSmall
            }
            Label {
                objectName: "state_name"
                text: root.control.button.caption
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Medium
            }
        }
    }
}
