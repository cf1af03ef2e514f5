import QtMultimedia
import QtQuick

// The live picture of a camera, which is released with this item. The choice of a format is made here
// because its types belong to Qt Multimedia, which the C++ side must not link.
VideoOutput {
    id: root

    // Below 0 for the default camera.
    required property int cameraIndex
    required property size resolution
    required property int framesPerSecond

    signal failed

    // The frame rate counts for more than the size.
    function isBetter(format: var, other: var): bool {
        const rate = it => Math.min(it.maxFrameRate, framesPerSecond);
        const miss = it => Math.abs(it.resolution.width - resolution.width)
                         + Math.abs(it.resolution.height - resolution.height);
        return rate(format) === rate(other) ? miss(format) < miss(other) : rate(format) > rate(other);
    }

    function start() {
        camera.cameraDevice = cameraIndex < 0 ? devices.defaultVideoInput : devices.videoInputs[cameraIndex];
        const formats = Array.from(camera.cameraDevice.videoFormats);
        if (formats.length > 0)
            camera.cameraFormat = formats.reduce((best, format) => isBetter(format, best) ? format : best);
        camera.start();
    }

    anchors.fill: parent
    fillMode: VideoOutput.PreserveAspectCrop

    MediaDevices {
        id: devices
    }
    CaptureSession {
        videoOutput: root
        camera: Camera {
            id: camera

            onErrorOccurred: root.failed()
        }
    }
}
