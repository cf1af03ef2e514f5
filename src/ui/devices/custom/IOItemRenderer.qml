import QtQuick
import QtQuick.Layouts
import Vellune

// The row of one input or output, under the `heading` of its kind if it is the first.
ColumnLayout {
    id: root

    required property string heading
    required property string name
    required property bool output
    required property bool analog
    required property bool is_on
    required property string stateText
    required property bool known
    required property bool switching
    property bool opensSettings: false

    signal tapped
    signal flipped(bool on)

    spacing: Theme.gap

    Caption {
        Layout.leftMargin: Theme.smallGap
        visible: text !== ""
        text: root.heading
        font.weight: Font.DemiBold
    }
    ListCard {
        implicitHeight: 60
        verticalPadding: Theme.smallGap
        enabled: !root.switching
        hoverEnabled: root.opensSettings
        text: root.name
        detail: root.stateText
        arrow: root.opensSettings
        leading: IconBadge {
            name: root.output ? "power" : root.analog ? "show_chart" : "input"
            tint: root.is_on ? Theme.accent : Theme.faint
            size: 40
        }
        onTapped: root.tapped()

        Icon {
            objectName: "input_indicator"
            Layout.preferredWidth: 52
            visible: !root.output
            name: root.is_on ? "radio_button_checked" : "radio_button_unchecked"
            color: root.is_on ? Theme.success : Theme.offState
        }
        ToggleSkinOnOff {
            objectName: "output_switch"
            visible: root.output
            text: "Switch " + root.name
            checked: root.is_on
            onToggled: root.flipped(checked)
        }
    }
}
