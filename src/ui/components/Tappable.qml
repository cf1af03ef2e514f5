import QtQuick
import QtQuick.Templates as T
import Vellune

// The base of everything that is tapped: it takes Space and Enter, shows the keyboard's focus and goes
// by its `text` for assistive tools, after the name of the device whose row or view holds it. A swipe
// that begins on it is no tap, wherever it ends.
T.AbstractButton {
    id: root

    property real radius: Theme.radius
    property color focusColor: Theme.focus
    // How far the focus ring stands outside the face, for a face of any colour.
    property real focusOutset: 0
    // For a control drawn in only part of what it takes taps on: how far above the top edge the ring
    // begins, and how far above the bottom edge it ends.
    property real focusTopOutset: focusOutset
    property real focusBottomInset: 0
    // How strongly a face should answer the pointer.
    readonly property real emphasis: down ? 0.12 : hovered && enabled ? 0.05 : 0

    // However a press ends: released, taken by a list that scrolls or by the guard against swipes, or cut
    // short as the button goes. `canceled` misses a press lost while the pointer was off the button, as when
    // the list moved the button away from under it.
    signal pressEnded

    function activate() {
        if (checkable && !(checked && autoExclusive)) {
            toggle();
            toggled();
        }
        clicked();
    }

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Naming.part: text
    Accessible.name: Naming.name
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    onReleased: pressEnded()
    onCanceled: pressEnded()
    Component.onDestruction: if (pressed)
        pressEnded()

    TapGuard {
        onPressLost: root.pressEnded()
    }
    FocusRing {
        anchors.margins: -root.focusOutset
        anchors.topMargin: -root.focusTopOutset
        anchors.bottomMargin: root.focusBottomInset - root.focusOutset
        visible: root.FocusFollower.keyboardFocus
        radius: root.radius + root.focusOutset
        border.color: root.focusColor
    }
}
