import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vellune

// Several lines of text under a `label`; it grows with them. Used like `TextField`.
Labelled {
    id: root

    property FormField field
    property string text: field ? field.text : ""

    signal edited(string text)

    T.TextArea {
        id: input

        objectName: "input"
        Layout.fillWidth: true
        implicitHeight: Math.max(96, contentHeight + topPadding + bottomPadding)
        padding: 12
        text: root.text
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        color: enabled ? Theme.ink : Theme.faint
        selectionColor: Theme.accent
        selectedTextColor: Theme.inverse
        selectByMouse: true
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        Naming.part: root.label
        Accessible.name: Naming.name
        Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
        onTextChanged: {
            if (activeFocus && text !== root.text) {
                root.field?.edit(text);
                root.edited(text);
            }
        }

        background: FieldFrame {
            active: input.activeFocus
        }
    }
}
