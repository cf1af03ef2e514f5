pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

// Every element of the kit on one page.
Page {
    id: root

    required property View view
    required property FormField name
    required property FormField choice
    required property FormField flag
    required property AbstractRowModel rooms
    required property StatesButton mode
    required property NumericStepper stepper
    required property OnOffToggleButton onOff
    required property OutputEffectControl output
    required property string upload
    property int section: 0
    property list<string> log
    property bool lastAvailable: true

    anchors.fill: parent
    frameOf: view

    actions: BarButton {
        text: "Save"
        iconName: "check"
    }
    menu: CalloutMenu {
        MenuEntry { text: "Rename"; iconName: "edit"; onTriggered: root.log.push("rename") }
        MenuEntry { text: "Left out"; available: false }
        MenuEntry { text: "Remove"; iconName: "delete"; onTriggered: root.log.push("remove") }
        MenuEntry { text: "Last"; available: root.lastAvailable }
    }

    Segments {
        id: sections

        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * x
        model: ["Fields", "Buttons", "Rows", "Empty"]
        currentIndex: root.section
        onActivated: index => root.section = index
    }
    Item {
        anchors.fill: parent
        anchors.topMargin: sections.y + sections.height

        Form {
            visible: root.section === 0

            Section {
                title: "Connection"

                TextField { label: "Name"; field: root.name }
                RowLayout {
                    TextField { label: "Password"; secret: true; text: "secret" }
                    TextField { label: "Delay"; numeric: true; prompt: "None"; suffix: "s" }
                }
                DropDown { label: "Room"; field: root.choice; model: ["Hall", "<b>Den</b>", "Attic"]; prompt: "Choose" }
                SwitchRow { label: "Automatic"; detail: "Asks the router for an address."; field: root.flag }
                Divider {}
                FormRow { label: "Firmware"; value: "1.14.2" }
                LinkRow { text: "Security"; iconName: "lock"; value: "PIN set" }
            }
            Section {
                title: "Time"
                actions: TextButton { text: "Edit" }

                RowLayout {
                    SpinnerList { label: "Hours"; field: root.choice; model: ["00", "01", "02", "03"] }
                    SpinnerList { label: "Minutes"; model: ["00", "15", "30", "45"] }
                }
                RowLayout {
                    RadioButton { text: "Odd"; checked: true }
                    RadioButton { text: "Even" }
                    CheckBox { text: "Remember"; field: root.flag }
                }
                TextArea { label: "Message"; field: root.name }
            }
        }
        Form {
            visible: root.section === 1

            Section {
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    DefaultButtonSkin { text: "Connect" }
                    DefaultButtonSkinGreen { text: "Start" }
                    DefaultButtonSkinRed { text: "Reset" }
                    DefaultButtonSkinGray { text: "Cancel" }
                    DefaultButtonSkin { text: "Disabled"; enabled: false }
                    TabToggleButtonSkin { text: "Done"; checked: true }
                    TabToggleButtonSkin { text: "Edit" }
                }
                Repeater {
                    model: 2

                    Flow {
                        id: toggles

                        required property int index
                        readonly property bool on: index === 0

                        Layout.fillWidth: true
                        spacing: Theme.smallGap

                        ToggleSkinOnOff { checked: toggles.on }
                        ToggleSkinEnableDisable { checked: toggles.on }
                        ToggleSkinServerActive { checked: toggles.on }
                        ToggleSkinPlusMinus { checked: toggles.on }
                        ToggleSkinTemperatureCF { checked: toggles.on }
                        ToggleSkinCheckBox { checked: toggles.on }
                        ToggleSkinInOut { checked: toggles.on }
                        ToggleSkinConnected { checked: toggles.on }
                        ToggleSkinSprinkler { checked: toggles.on }
                        ToggleSkinLocked { checked: toggles.on }
                        ToggleSkinPlayStop { checked: toggles.on }
                        RadioButtonSkin { checked: toggles.on }
                        Repeater {
                            model: ["locked", "valve", "p1", "ev", "scene", "fan"]

                            DynamicToggleSkin {
                                required property string modelData

                                innerState: modelData
                                checked: toggles.on
                            }
                        }
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    StatesButtonSkin { control: root.mode }
                    OnOffToggleButtonSkin { control: root.onOff }
                    NumericStepperSkin { control: root.stepper }
                    OutputEffectControlSkin { control: root.output }
                    Picture { width: 64; height: 64; source: "assets/devices/gateway.png" }
                    Picture {
                        objectName: "upload"
                        width: 64
                        height: 64
                        radius: Theme.radius
                        crop: true
                        source: root.upload
                        fallback: "assets/areas/closet.jpg"
                    }
                }
                Slider {
                    objectName: "level"
                    Layout.fillWidth: true
                    to: 100
                    value: 20
                    onCommitted: root.log.push("level " + value)
                }
            }
        }
        CardList {
            anchors.fill: parent
            visible: root.section === 2
            model: root.rooms

            delegate: ListCard {
                id: row

                required property string name

                text: name
                detail: "On"
                iconName: "lightbulb"
                tint: Theme.warning
                deletable: true
                onTapped: root.log.push("open " + name)
                onDeleteConfirmed: root.log.push("delete " + name)

                ToggleSkinOnOff {
                    objectName: "switch"
                    onToggled: root.log.push("flip " + row.name)
                }
            }
        }
        EmptyState {
            visible: root.section === 3
            title: "No scenes yet"
            text: "Add one from the menu."

            Spinner { Layout.alignment: Qt.AlignHCenter }
        }
    }
}
