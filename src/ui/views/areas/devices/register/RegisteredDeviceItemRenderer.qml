import QtQuick
import Vellune

// One entry of a coordinator's link-key table.
ListCard {
    required property string ieee
    required property string key
    property bool keyShown: false

    implicitHeight: 110
    text: ieee
    detail: "Key\n" + (keyShown ? key : "•••• •••• •••• ••••")
    iconName: "vpn_key"
    arrow: false
    deletable: true
}
