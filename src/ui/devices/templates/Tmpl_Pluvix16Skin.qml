pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellune

ColumnLayout {
    id: root

    required property Tmpl_Pluvix16 control

    ControlPart {
        shown: root.control.currentState === "Custom"

        ZonesPageSkin {
            page: root.control.zones
        }
    }
    ControlPart {
        shown: root.control.currentState === "Configuration"

        ProgramTimersPageSkin {
            page: root.control.timers
        }
    }
    ControlPart {
        shown: root.control.currentState === "Custom2"

        FloraSettingsPageSkin {
            page: root.control.settings
        }
    }
    ControlPart {
        shown: root.control.currentState === "Effect"

        BudgetEffectPageSkin {
            page: root.control.effect
        }
    }
}
