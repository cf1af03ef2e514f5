import QtQuick
import QtQuick.Layouts
import Vellune

// Fields of a section: in two columns, or in one on a phone.
GridLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    columns: Window.width < Theme.formWidth ? 1 : 2
    columnSpacing: 12
    rowSpacing: 12
}
