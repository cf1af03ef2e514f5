import QtQuick

// Makes its child only while that is `shown`, so that a device's row never builds an editor's inputs.
Repeater {
    required property bool shown

    model: shown ? 1 : 0
}
