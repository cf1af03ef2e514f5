pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property HomeView view

    objectName: "home"
    frameOf: view
    backVisible: false
    iconName: "home"

    menu: Component {
        CalloutMenu {
            MenuEntry {
                objectName: "add_button"
                text: root.view.addCaption
                iconName: "add"
                // The account's tab has nothing to add or read again.
                available: root.view.tab !== HomeView.ACCOUNT_TAB
                enabled: root.view.connected
                onTriggered: root.view.add()
            }
            MenuEntry {
                objectName: "manual_update_btn"
                text: "Refresh"
                iconName: "refresh"
                available: root.view.tab !== HomeView.ACCOUNT_TAB
                onTriggered: root.view.manual_update()
            }
            MenuEntry {
                objectName: "configuration_button"
                text: "Settings"
                iconName: "settings"
                onTriggered: root.view.openSettings()
            }
        }
    }

    ViewHost {
        objectName: "main_tab_navigator"
        width: parent.width
        height: tabBar.y
        navigator: root.view.tabNavigator

        EmptyState {
            visible: root.view.tablet && root.view.tab === HomeView.ACCOUNT_TAB
            iconName: "person"
            title: "Your Account"
            text: "Reach your gateways from anywhere."
        }
    }
    Rectangle {
        id: tabBar

        y: parent.height - height
        width: parent.width
        height: tabs.implicitHeight + 1
        color: Theme.card

        Divider {
            width: tabBar.width
        }
        RowLayout {
            id: tabs

            y: 1
            width: tabBar.width
            spacing: 0

            TabButton {
                objectName: "areas_tab"
                text: "Areas"
                iconName: "grid_view"
                current: root.view.tab === HomeView.AREAS_TAB
                onClicked: root.view.selectTab(HomeView.AREAS_TAB)
            }
            TabButton {
                objectName: "wizards_tab"
                text: "Wizards"
                iconName: "auto_fix_high"
                current: root.view.tab === HomeView.WIZARDS_TAB
                onClicked: root.view.selectTab(HomeView.WIZARDS_TAB)
            }
            TabButton {
                objectName: "scenes_tab"
                text: "Scenes"
                iconName: "palette"
                current: root.view.tab === HomeView.SCENES_TAB
                onClicked: root.view.selectTab(HomeView.SCENES_TAB)
            }
            TabButton {
                objectName: "account_tab"
                text: "Account"
                iconName: "person"
                current: root.view.tab === HomeView.ACCOUNT_TAB
                onClicked: root.view.selectTab(HomeView.ACCOUNT_TAB)
            }
        }
    }
}
