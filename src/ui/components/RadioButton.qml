import QtQuick
import Vellune

// One of the choices among its siblings, with its `text` beside it.
CheckBox {
    iconName: checked ? "radio_button_checked" : "radio_button_unchecked"
    autoExclusive: true
    Accessible.role: Accessible.RadioButton
}
