import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vellune

// A line of text under a `label`. Give it a `field`, or bind `text` and handle `edited`. It holds one line
// of printable text: a pasted line break or tab becomes a space, another control character goes.
Labelled {
    id: root

    property FormField field
    property string text: field ? field.text : ""
    property string prompt: field ? field.prompt : ""
    // Masked, and kept from the keyboard's memory.
    property bool secret: false
    // Asks for the number keyboard. It takes whatever is typed, a sign or an exponent too, and the view
    // refuses what isn't a number it can take: dropping a character would change the number unseen.
    property bool numeric: false
    // The same, for a number that may have a sign and a fraction, such as a temperature.
    property bool decimal: false
    // A unit at the end of the box.
    property string suffix
    // For a field whose label stands elsewhere.
    property string accessibleName: label || prompt
    property alias maximumLength: input.maximumLength
    property alias readOnly: input.readOnly
    property alias input: input

    readonly property LineValidator line: LineValidator {}

    signal edited(string text)
    // Enter.
    signal accepted
    // Enter, or the focus left.
    signal editingFinished

    T.TextField {
        id: input

        objectName: "input"
        Layout.fillWidth: true
        implicitWidth: 120
        implicitHeight: Theme.touch
        leftPadding: 12
        rightPadding: 12 + (root.suffix === "" ? 0 : unit.width + Theme.gap)
        verticalAlignment: TextInput.AlignVCenter
        text: root.text
        color: enabled ? Theme.ink : Theme.faint
        selectionColor: Theme.accent
        selectedTextColor: Theme.inverse
        selectByMouse: true
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        // The line's rule holds for what the user puts in: a fix of the view's own text would count as an edit.
        validator: activeFocus ? root.line : null
        echoMode: root.secret ? TextInput.Password : TextInput.Normal
        inputMethodHints: (root.numeric ? Qt.ImhDigitsOnly : root.decimal ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone)
                          | (root.secret ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : Qt.ImhNone)
        Naming.part: root.accessibleName
        Accessible.name: Naming.name
        onTextEdited: {
            root.field?.edit(text);
            root.edited(text);
        }
        onAccepted: root.accepted()
        onEditingFinished: root.editingFinished()

        background: FieldFrame {
            active: input.activeFocus
        }

        Label {
            anchors.fill: parent
            leftPadding: input.leftPadding
            rightPadding: input.rightPadding
            visible: input.length === 0 && input.preeditText === ""
            text: root.prompt
            color: Theme.hint
        }
        Label {
            id: unit

            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.suffix
            color: Theme.muted
        }
    }
}
