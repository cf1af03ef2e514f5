pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property EditConditionView view

    frameOf: view
    actions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        Section {
            TextField {
                objectName: "condition_name"
                label: "Name"
                prompt: "Condition name"
                field: root.view.name
            }
        }
        Section {
            title: "When"

            DropDown {
                objectName: "type_spinner"
                label: "Type"
                model: ["Device status", "Fixed time", "Interval", "Random time", "Time window"]
                currentIndex: root.view.kind
                onActivated: index => root.view.chooseKind(index)
            }
            Segments {
                objectName: "type_inner_spinner"
                visible: root.view.kind === TimeType.Fixed
                model: ["Set time", "Sunrise", "Sunset"]
                currentIndex: root.view.fixedChoice
                onActivated: index => root.view.chooseFixed(index)
            }
            FormRow {
                objectName: "sun_time"
                visible: value !== ""
                label: root.view.fixedChoice === EditConditionView.AtSunrise ? "Sunrise today" : "Sunset today"
                value: root.view.sunTime
            }
            Caption {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.view.note
                wrapMode: Text.Wrap
            }
            TimeTypeSkin {
                objectName: "time_type_comp"
                control: root.view.timeType
            }
            DeviceStatePickerSkin {
                objectName: "device_group"
                visible: root.view.kind === TimeType.Anytime
                picker: root.view.picker
            }
        }
        Section {
            title: "Days"

            LinkRow {
                objectName: "label_days_repeat"
                text: "Repeat"
                iconName: "repeat"
                value: root.view.daysSummary
                onClicked: daysCallout.open()
            }
            Divider {}
            LinkRow {
                objectName: "start_date"
                text: "Start"
                iconName: "event"
                value: root.view.startDate
                onClicked: {
                    root.view.showStartDate();
                    dateCallout.open();
                }
            }
        }
    }
    PickerDialog {
        id: daysCallout

        title: "Repeat"

        Segments {
            model: ["Every day", "Odd days", "Even days"]
            currentIndex: root.view.repeat
            onActivated: index => root.view.chooseRepeat(index)
        }
        RowLayout {
            spacing: 2

            Repeater {
                model: root.view.dayNames

                Tappable {
                    id: day

                    required property int index
                    required property string modelData
                    readonly property bool chosen: root.view.days[index]

                    objectName: "cb_" + index
                    Layout.fillWidth: true
                    text: modelData
                    Accessible.role: Accessible.CheckBox
                    Accessible.checked: chosen
                    onClicked: root.view.toggleDay(index)

                    background: Rectangle {
                        radius: day.radius
                        color: day.chosen ? Theme.accentText : Theme.page
                        opacity: 1 - day.emphasis
                    }
                    contentItem: Label {
                        text: day.text
                        color: day.chosen ? Theme.inverse : Theme.muted
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }
    PickerDialog {
        id: dateCallout

        title: "Start date"

        DateSpinnerSkin {
            objectName: "start_datespinner"
            spinner: root.view.dateSpinner
        }
    }
}
