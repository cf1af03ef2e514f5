pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property Tmpl_QKIO control

    ControlPart {
        shown: root.control.currentState === "Custom"

        IOListSkin {
            list: root.control.list
            opensSettings: true
        }
    }
    ControlPart {
        shown: root.control.currentState === "Configuration"

        ModuleConfigurationPageSkin {
            page: root.control.configuration
        }
    }
    ControlPart {
        shown: root.control.currentState.startsWith("Custom2_")

        IOSettingsPageSkin {
            page: root.control.settings
        }
    }
    ControlPart {
        shown: root.control.currentState === "Condition" || root.control.currentState === "Effect"
               || root.control.currentState === "Scene_Responder"

        RelayGridSkin {
            grid: root.control.grid
        }
    }
}
