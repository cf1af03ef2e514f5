import QtQuick
import QtQuick.Templates as T
import Vellune

// A menu of `MenuEntry`s below the end of its parent. Choosing one closes it.
T.Menu {
    id: root

    function toggle() {
        if (visible)
            close();
        else
            open();
    }

    x: parent ? parent.width - width - Theme.gap : 0
    y: parent ? parent.height - Theme.smallGap : 0
    implicitWidth: 248
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: Theme.gap
    horizontalPadding: 1
    verticalPadding: Theme.gap
    modal: true
    dim: false
    // The keyboard starts on the first entry.
    onOpened: {
        const first = contentItem.FocusFollower.startingEntry(root);
        if (first >= 0)
            currentIndex = first;
    }

    background: PopupFrame {}
    contentItem: ListView {
        implicitHeight: contentHeight
        model: root.contentModel
        currentIndex: root.currentIndex
        interactive: contentHeight > height
        clip: true
    }
}
