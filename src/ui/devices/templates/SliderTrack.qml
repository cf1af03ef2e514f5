import QtQuick
import QtQuick.Layouts
import Vellune

Slider {
    required property SliderControl control

    objectName: "slider"
    Layout.fillWidth: true
    from: control.minimum
    to: control.maximum
    value: control.position
    dataTip: control.dataTip
    onMoved: control.moveThumb(Math.round(value))
    onCommitted: control.releaseThumb()
    onCanceled: control.cancelThumb()
}
