import QtQuick
import QtQuick.Layouts
import Vellune

// The time of day and the offset of the current state: side by side, or one over the other on a phone.
GridLayout {
    id: root

    required property TimeType control

    Layout.fillWidth: true
    Layout.fillHeight: false
    visible: control.state !== TimeType.Anytime
    columns: width < Theme.narrowWidth ? 1 : 2
    columnSpacing: Theme.wideGap
    rowSpacing: 12

    component Group: ColumnLayout {
        id: group

        property string title

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.smallGap

        Label {
            Layout.fillWidth: true
            text: group.title
            font.weight: Font.Medium
        }
    }

    Group {
        objectName: "fixed_start_time_spinner"
        visible: root.control.state === TimeType.Fixed
        title: "At"

        TimeSpinnerSkin { spinner: root.control.fixedTime }
    }
    Group {
        objectName: "interval_cent_time"
        visible: root.control.state === TimeType.Interval
        title: "Starting at"

        TimeSpinnerSkin { spinner: root.control.intervalTime }
    }
    Group {
        objectName: "interval_offset"
        visible: root.control.state === TimeType.Interval
        title: "Every"

        OffsetPickerSkin {
            picker: root.control.intervalOffset
            whose: "Interval"
        }
    }
    Group {
        objectName: "random_cent_time"
        visible: root.control.state === TimeType.Random
        title: "Around"

        TimeSpinnerSkin { spinner: root.control.randomTime }
    }
    Group {
        objectName: "random_offsetpicker"
        visible: root.control.state === TimeType.Random
        title: "Give or take"

        OffsetPickerSkin {
            picker: root.control.randomOffset
            whose: "Random offset"
        }
    }
    Group {
        objectName: "window_cent_time"
        visible: root.control.state === TimeType.Window
        title: "From"

        TimeSpinnerSkin { spinner: root.control.windowTime }
    }
    Group {
        objectName: "window_offsetpicker"
        visible: root.control.state === TimeType.Window
        title: "For"

        OffsetPickerSkin {
            picker: root.control.windowOffset
            whose: "Window length"
        }
    }
    Group {
        objectName: "sun_offset_picker"
        visible: root.control.state === TimeType.Sunrise || root.control.state === TimeType.Sunset
        title: "Offset"

        OffsetPickerSkin {
            picker: root.control.sunOffset
            whose: "Sun offset"
        }
    }
}
