/*
 * Maps each view state to its irrigation page, and listens to the extended device only between
 * onAdded and onRemoved.
 */
#include "ui/devices/templates/Tmpl_Pluvix16.h"

#include "shared/extended/ExtendedDevice.h"

ControlPage *Tmpl_Pluvix16::pageFor(const QString &state) const
{
    if (state == CUSTOM_STATE)
        return m_zones;
    if (state == CONFIGURATION_STATE)
        return m_timers;
    if (state == CUSTOM_STATE_2)
        return m_settings;
    if (state == EFFECT_STATE)
        return m_effect;
    // A state without a page gives null.
    return nullptr;
}

void Tmpl_Pluvix16::onAdded()
{
    Component().ParentExtendedDevice().addListener();
}

// A report would set the processor polling again, for nobody to see.
void Tmpl_Pluvix16::onRemoved()
{
    // The base class handles its own removal first, then the listeners go.
    PagedControl::onRemoved();
    Component().ParentExtendedDevice().removeListeners();
}
