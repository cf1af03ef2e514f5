import QtMultimedia

MediaDevices {
    readonly property int count: videoInputs.length
}
