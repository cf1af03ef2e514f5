pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

// The file picker, over the dimmed window: the folder's path, its subfolders, then its matching files.
Dialog {
    id: root

    required property FilePicker picker

    objectName: "file_picker"
    maximumWidth: 560
    visible: picker.open
    title: "Choose a picture"
    closeIcon: true
    onDismissed: picker.cancel()
    onOpened: entries.forceActiveFocus()

    buttons: DefaultButtonSkinGray {
        objectName: "cancel_button"
        text: "Cancel"
        onClicked: root.picker.cancel()
    }

    RowLayout {
        spacing: Theme.smallGap

        IconButton {
            objectName: "up_button"
            enabled: root.picker.canGoUp
            text: "Parent folder"
            iconName: "arrow_upward"
            color: enabled ? Theme.ink : Theme.faint
            onClicked: root.picker.goUp()
        }
        TextField {
            objectName: "folder_field"
            Layout.fillWidth: true
            accessibleName: "Folder"
            field: root.picker.path
            onAccepted: root.picker.goToPath()
        }
    }
    Caption {
        objectName: "problem_label"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.picker.problem
        color: Theme.danger
        wrapMode: Text.Wrap
    }
    Caption {
        objectName: "filter_label"
        Layout.fillWidth: true
        text: "Showing folders and " + root.picker.filterText
        wrapMode: Text.Wrap
    }
    CardList {
        id: entries

        objectName: "entry_list"
        Layout.fillWidth: true
        implicitHeight: Math.min(contentHeight, 4 * (Theme.rowHeight + spacing))
        visible: count > 0
        leftMargin: 0
        rightMargin: 0
        topMargin: 0
        bottomMargin: 0
        Accessible.name: "Folders and files"
        model: root.picker.entries
        delegate: ListCard {
            required property int index
            required property string name
            required property bool isFolder

            text: name
            iconName: isFolder ? "folder" : "image"
            tint: isFolder ? Theme.accent : Theme.success
            arrow: isFolder
            onTapped: root.picker.openEntry(index)
        }
    }
    Label {
        objectName: "empty_label"
        Layout.fillWidth: true
        visible: entries.count === 0
        text: "This folder holds no folders or pictures."
        color: Theme.muted
        wrapMode: Text.Wrap
    }
}
