import QtQuick
import Vellune

Stepper {
    required property NumericStepper control

    text: control.text
    color: control.coloured ? Theme.textOf(control.color) : Theme.ink
    onDecreased: control.down()
    onIncreased: control.up()
}
