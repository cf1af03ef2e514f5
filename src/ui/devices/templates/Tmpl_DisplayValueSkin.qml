import QtQuick
import Vellune

Item {
    id: root

    required property Tmpl_DisplayValue control
    readonly property bool hasMessage: control.message !== ""
    readonly property bool stretches: hasMessage

    implicitWidth: hasMessage ? 140 : 60
    implicitHeight: Math.max(Theme.touch, parts.height)

    Column {
        id: parts

        y: Math.round((root.height - height) / 2)
        spacing: Theme.smallGap

        Label {
            objectName: "message"
            width: root.width
            visible: root.hasMessage
            text: root.control.message
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontCaption
        }
        Tappable {
            id: button

            objectName: "confirm_btn"
            width: root.width
            height: Theme.touch
            visible: root.control.confirmable
            text: root.control.buttonCaption
            onClicked: root.control.confirm()

            background: Rectangle {
                radius: button.radius
                color: Theme.accent
                opacity: 0.14 + button.emphasis
            }
            contentItem: Label {
                text: button.text
                color: Theme.accentText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontSmall
                font.weight: Font.DemiBold
            }
        }
    }
}
