import QtQuick
import Vellune

IconButton {
    required property Tmpl_DimmerSlider control
    required property int direction

    text: direction === Tmpl_DimmerSlider.UP ? "step up" : "step down"
    iconName: direction === Tmpl_DimmerSlider.UP ? "add" : "remove"
    color: Theme.muted
    onPressed: control.pressStep(direction)
    onReleased: control.releaseStep()
    onCanceled: control.releaseStep()
    onClicked: control.tapStep(direction)
}
