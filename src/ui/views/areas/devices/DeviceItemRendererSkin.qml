import QtQuick
import Vellune

// The controls stand beside the texts where that leaves these enough room, and beneath them otherwise.
Tappable {
    id: root

    required property DeviceItemRenderer device
    readonly property int inset: 12
    readonly property bool narrow: width < Theme.narrowWidth
    readonly property bool stacked: strip.implicitWidth > arrow.x - texts.x - (narrow ? 110 : 180)
    readonly property real headHeight: Math.max(stacked ? picture.height + 2 * inset : Theme.rowHeight,
                                                texts.height + 2 * Theme.gap,
                                                stacked ? 0 : strip.height + 2 * Theme.gap)

    objectName: "device_row"
    implicitHeight: stacked ? strip.y + strip.height + Theme.gap : headHeight
    text: device.name
    Accessible.role: Accessible.ListItem
    onClicked: device.tap()

    background: Card {
        color: Qt.tint(Theme.card, Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, root.emphasis))
    }

    DevicePicture {
        id: picture

        x: root.inset
        y: Math.round((root.headHeight - height) / 2)
        width: root.narrow ? Theme.touch : Theme.badgeSize
        height: width
        device: root.device
    }
    Column {
        id: texts

        x: picture.x + picture.width + 14
        y: Math.round((root.headHeight - height) / 2)
        width: (root.stacked ? arrow.x : strip.x) - x - Theme.gap
        spacing: 2

        Heading {
            objectName: "device_name_label"
            width: texts.width
            text: root.device.name
        }
        Flow {
            width: texts.width
            visible: !root.device.timeout
            spacing: 2

            Caption {
                objectName: "desc_2_tf"
                width: Math.min(implicitWidth + (line3.visible ? 2 : dot.width), texts.width)
                visible: text !== ""
                text: root.device.line2.trim()
            }
            Caption {
                id: line3

                objectName: "desc_3_tf"
                width: Math.min(implicitWidth + dot.width, texts.width)
                height: Math.max(implicitHeight, Theme.margin)
                visible: text !== ""
                text: root.device.line3.trim()
                font.pixelSize: root.device.line3FontSize || Theme.fontCaption
                verticalAlignment: root.device.line3AtTop ? Text.AlignTop : Text.AlignVCenter
            }
            Caption {
                id: stateLabel

                objectName: "device_state"
                width: Math.min(implicitWidth, texts.width)
                visible: root.device.stateText !== ""
                text: root.device.stateText

                // It stands in the room that the text before leaves, so it never begins or ends a line.
                Caption {
                    id: dot

                    x: -width - 1
                    width: Theme.margin
                    visible: stateLabel.x > 0
                    text: "·"
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        SummaryText {
            objectName: "device_description"
            width: texts.width
            visible: text !== "" && !root.device.timeout
            text: root.device.line1.trim()
            horizontalAlignment: root.device.line1Align === "center" ? Text.AlignHCenter
                               : root.device.line1Align === "right" ? Text.AlignRight : Text.AlignLeft
        }
        Caption {
            objectName: "no_answer_label"
            width: texts.width
            visible: text !== "" && !root.device.timeout
            text: root.device.noAnswer
        }
        Caption {
            objectName: "retry_label"
            width: texts.width
            visible: root.device.timeout
            text: "Unreachable device, \n press for retry"
            color: Theme.danger
        }
    }
    ControlStrip {
        id: strip

        objectName: "component_holder"
        x: root.stacked ? root.inset : arrow.x - width - Theme.smallGap
        y: root.stacked ? Math.max(root.headHeight - Theme.gap, texts.y + texts.height + Theme.gap)
                        : Math.round((root.headHeight - height) / 2)
        width: root.stacked ? root.width - 2 * root.inset : implicitWidth
        controls: root.device.controls
        controlsEnabled: root.device.controlsEnabled
        // A tap anywhere on a row that has timed out is a retry.
        enabled: !root.device.timeout
    }
    Icon {
        id: arrow

        x: root.width - width - (root.narrow ? Theme.smallGap : root.inset)
        y: Math.round((root.headHeight - height) / 2)
        width: Theme.iconSize
        name: root.device.timeout ? "refresh" : "chevron_right"
        size: root.device.timeout ? 20 : Theme.iconSize
        color: Theme.faint
    }
}
