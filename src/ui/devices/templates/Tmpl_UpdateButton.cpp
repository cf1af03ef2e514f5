/*
 * Takes over a given view state without starting a read; refresh() requests every component's
 * state from the device instead.
 */
#include "ui/devices/templates/Tmpl_UpdateButton.h"

#include "shared/extended/ExtendedDevice.h"

void Tmpl_UpdateButton::initializeState(const std::optional<QString> &state, bool)
{
    if (state)
        setCurrentState(*state);
}

void Tmpl_UpdateButton::refresh()
{
    for (ComponentTemplate *component : Component().ParentExtendedDevice().Components())
        component->requestInitialState({.skip_cache = true});
}
