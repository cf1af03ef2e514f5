import QtQuick.Dialogs

FileDialog {
    title: "Choose a picture"
    fileMode: FileDialog.OpenFile
}
