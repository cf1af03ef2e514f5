import QtQuick
import Vellune

IconButton {
    required property Tmpl_DimmerSlider control
    required property int direction

    text: direction === Tmpl_DimmerSlider.UP ? "step up" : "step down"
    iconName: direction === Tmpl_DimmerSlider.UP ? "add" : "remove"
    color: Theme.muted
    onPressed: control.pressStep(direction)
    onPressEnded: control.releaseStep()
    onClicked: control.tapStep(direction)
}
