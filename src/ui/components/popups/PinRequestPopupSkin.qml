import QtQuick
import QtQuick.Layouts
import Vellune

Dialog {
    id: root

    required property PinRequestPopup control

    objectName: "pin_popup"
    z: 1
    maximumWidth: 340
    visible: control.open
    title: "PIN required"
    busy: control.checking
    onDismissed: control.cancel()
    onOpened: pin.input.forceActiveFocus()

    buttons: [
        DefaultButtonSkinGray {
            objectName: "cancel_button"
            text: "Cancel"
            onClicked: root.control.cancel()
        },
        DefaultButtonSkin {
            objectName: "ok_button"
            text: "OK"
            onClicked: root.control.check()
        }
    ]

    Label {
        objectName: "label_txt"
        Layout.fillWidth: true
        text: root.control.message
        color: root.control.failed ? Theme.danger : Theme.muted
        wrapMode: Text.Wrap
    }
    TextField {
        id: pin

        objectName: "pin_txt"
        field: root.control.pin
        prompt: "PIN"
        secret: true
        numeric: true
        onAccepted: root.control.check()
    }
}
