import QtQuick
import QtQuick.Layouts
import Vellune

// The frame of every view's skin: action bar, content and status strip. Children are the content.
Rectangle {
    id: root

    required property View frameOf
    property bool backVisible: frameOf.canGoBack
    // Beside the title, where there is no back button.
    property string iconName
    // `BarButton`s.
    property alias actions: actionSlot.data
    // A `CalloutMenu`, opened by the bar's last button and by the Menu key. It is made when first opened.
    property Component menu
    property alias menuIconName: menuButton.iconName
    // What the menu's button is called, where its icon says more than "Menu".
    property alias menuText: menuButton.text
    default property alias content: body.data
    // Made from `menu` when first opened.
    property CalloutMenu callout: null

    function toggleMenu() {
        if (!callout)
            callout = menu.createObject(menuButton, { parent: menuButton });
        callout.toggle();
    }

    color: Theme.page
    Accessible.role: Accessible.Pane
    Accessible.name: frameOf.title
    Component.onCompleted: frameOf.hasMenu = menu !== null
    onMenuChanged: {
        if (callout)
            callout.destroy();
        callout = null;
    }

    Rectangle {
        id: bar

        width: root.width
        height: visible ? Theme.barHeight : 0
        visible: !root.frameOf.embedded
        color: Theme.bar
        // Two panes side by side each have a bar.
        Naming.owner: root.frameOf.ownerName !== "" ? root.frameOf.ownerName : root.frameOf.title

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: root.backVisible ? Theme.smallGap : Theme.margin
            anchors.rightMargin: Theme.smallGap
            spacing: 0

            BarButton {
                objectName: "back_button"
                visible: root.backVisible
                text: "Back"
                iconName: "arrow_back"
                onClicked: root.frameOf.back()
            }
            Icon {
                Layout.rightMargin: Theme.gap
                visible: root.iconName !== "" && !root.backVisible
                name: root.iconName
                color: Theme.accent
            }
            Label {
                // Fitting lays the whole title out at one size after another. A title that can't fit even
                // with its narrowest letters at the smallest size takes that size at once, and elides.
                readonly property bool mayFit: text.length * minimumPixelSize * 0.2 <= width

                objectName: "title_label"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.smallGap
                text: root.frameOf.title
                color: Theme.inverse
                fontSizeMode: mayFit ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: Theme.fontBody
                font.pixelSize: mayFit ? Theme.fontTitle : Theme.fontBody
                font.weight: Font.DemiBold
            }
            Row {
                id: actionSlot

                enabled: !root.frameOf.busy
            }
            BarButton {
                id: menuButton

                objectName: "menu_callout"
                visible: root.menu !== null
                enabled: !root.frameOf.busy
                text: "Menu"
                iconName: "more_vert"
                onClicked: root.toggleMenu()
            }
        }
    }

    Item {
        id: body

        y: bar.height
        width: root.width
        height: root.height - y
        enabled: !root.frameOf.busy
    }

    BusyNotificatorSkin {
        control: root.frameOf.strip
    }

    Connections {
        function onMenuToggled() {
            if (menuButton.visible && menuButton.enabled)
                root.toggleMenu();
        }

        target: root.frameOf
    }
}
