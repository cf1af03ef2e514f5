pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property Tmpl_IOLinc control

    ControlPart {
        shown: root.control.currentState === "Custom"

        IOListSkin {
            list: root.control.list
        }
    }
}
