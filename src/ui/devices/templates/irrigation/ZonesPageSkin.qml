pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property ZonesPage page

    enabled: page.known
    spacing: Theme.margin

    Section {
        title: "Programs"

        RowLayout {
            spacing: 0

            Repeater {
                model: 4

                Item {
                    id: slot

                    required property int index
                    readonly property int program: index + 1

                    Layout.fillWidth: true
                    implicitHeight: Theme.touch

                    DynamicToggleSkin {
                        objectName: innerState
                        anchors.centerIn: parent
                        text: "Program " + slot.program
                        innerState: "p" + slot.program
                        checked: root.page.program === slot.program
                        onToggled: root.page.switchProgram(slot.program, checked)
                    }
                }
            }
        }
        Divider {
            visible: root.page.canSkip || root.page.hasBudget
        }
        FormRow {
            visible: root.page.canSkip
            label: "Skip to another zone"

            IconButton {
                objectName: "prev_zone"
                text: "Previous zone"
                iconName: "skip_previous"
                fill: Theme.page
                onClicked: root.page.skip(false)
            }
            IconButton {
                objectName: "next_zone"
                text: "Next zone"
                iconName: "skip_next"
                fill: Theme.page
                onClicked: root.page.skip(true)
            }
        }
        FormRow {
            objectName: "spinner_container"
            visible: root.page.hasBudget
            label: "Water budget"
            // The spinner beside it says what it waits for.
            detail: root.page.sendingBudget ? "Sending the water budget..."
                                            : "The share of its run time that each zone waters."

            Spinner {
                objectName: "busy"
                visible: root.page.sendingBudget
            }
            SpinnerList {
                objectName: "percent_spinner"
                Layout.fillWidth: false
                Layout.preferredWidth: 96
                accessibleName: "Water budget"
                model: root.page.budgetChoices
                currentIndex: root.page.budget
                onActivated: index => root.page.chooseBudget(index)
                onTurningChanged: root.page.holdBudget(turning)
            }
        }
    }
    Section {
        objectName: "content"
        title: "Zones"
        flat: true

        Repeater {
            model: root.page.zones

            ZoneItemRenderer {
                required property int index

                onFlipped: on => root.page.switchZone(index, on)
                onTapped: root.page.rename(index)
                onHeld: root.page.togglePump(index)
            }
        }
        Caption {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.smallGap
            text: "Tap a zone to rename it. Press and hold it to turn pump control on or off."
            wrapMode: Text.Wrap
        }
    }
}
