pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

// One of the scene editor's two lists, which ends in its New row.
Section {
    id: root

    required property SceneMemberList list
    // What members of this kind are for, shown until there is one.
    property string explanation
    property string newText

    flat: true

    Caption {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.smallGap
        visible: root.list.rows.count === 0
        text: root.explanation
        wrapMode: Text.Wrap
    }
    Repeater {
        model: root.list.rows

        SceneDevicesItemRenderer {
            list: root.list
        }
    }
    NewRow {
        Layout.preferredHeight: 60
        text: root.newText
        onClicked: root.list.add()
    }
}
