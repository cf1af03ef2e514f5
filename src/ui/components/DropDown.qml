pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vellune

// A choice among the texts of `model`, under a `label`. Give it a `field`, which holds the index, or bind
// `currentIndex` and handle `activated`.
Labelled {
    id: root

    property FormField field
    property int currentIndex: field ? field.index : -1
    property alias model: box.model
    // The role to show, when the model has several.
    property alias textRole: box.textRole
    // Shown while nothing is chosen.
    property string prompt

    signal activated(int index)

    T.ComboBox {
        id: box

        function follow() {
            currentIndex = Qt.binding(() => root.currentIndex);
        }

        objectName: "input"
        Layout.fillWidth: true
        implicitWidth: 120
        implicitHeight: Theme.touch
        leftPadding: 12
        rightPadding: 36
        currentIndex: root.currentIndex
        opacity: enabled ? 1 : Theme.disabledOpacity
        Naming.part: root.label || root.prompt
        Accessible.name: Naming.name
        // A new model makes the box choose for itself.
        onModelChanged: follow()
        onCountChanged: follow()
        onActivated: index => {
            root.field?.edit(index);
            root.activated(index);
            follow();
        }

        background: FieldFrame {
            active: box.FocusFollower.keyboardFocus || box.down
        }
        contentItem: Label {
            text: box.currentIndex < 0 ? root.prompt : box.displayText
            color: box.currentIndex < 0 ? Theme.hint : Theme.ink
        }
        indicator: Icon {
            x: box.width - width - Theme.gap
            y: (box.height - height) / 2
            name: "expand_more"
        }
        delegate: T.ItemDelegate {
            id: choice

            required property int index

            width: box.width - 2
            implicitHeight: Math.max(Theme.touch, implicitContentHeight + Theme.margin)
            horizontalPadding: 12
            text: box.model && box.count > index ? box.textAt(index) : ""
            hoverEnabled: true

            background: Rectangle {
                color: box.highlightedIndex === choice.index ? Theme.page : "transparent"
            }
            contentItem: Label {
                text: choice.text
                color: box.currentIndex === choice.index ? Theme.accentText : Theme.ink
                wrapMode: Text.Wrap
            }
        }
        popup: T.Popup {
            y: box.height + Theme.smallGap
            width: box.width
            implicitHeight: Math.min(implicitContentHeight, 6.5 * Theme.touch) + topPadding + bottomPadding
            margins: Theme.gap
            horizontalPadding: 1
            verticalPadding: Theme.gap

            background: PopupFrame {}
            contentItem: ListView {
                objectName: "choices"
                implicitHeight: contentHeight
                clip: true
                model: box.delegateModel
                currentIndex: box.highlightedIndex
                highlightMoveDuration: 0
                boundsBehavior: Flickable.StopAtBounds
                T.ScrollBar.vertical: ScrollBar {}
            }
        }
    }
}
