#include "ui/devices/templates/Tmpl_EventParticipation.h"

#include "shared/processors/zigbee/SwitchValueProcessor.h"

void Tmpl_EventParticipation::flip(bool optedOut)
{
    if (currentState() != CUSTOM_STATE)
        return;
    m_optedOut = optedOut;
    emit changed();
    holdForGesture();
    if (!Component().updateValue({optedOut ? SwitchValueProcessor::OFF : SwitchValueProcessor::ON}))
        update();
}

void Tmpl_EventParticipation::updateState()
{
    if (const std::optional<bool> takesPart = flagOf(Component().getProcessedValue()))
        m_takesPart = takesPart;
    m_optedOut = !m_takesPart.value_or(true);
    emit changed();
    setEnabled(true);
}

void Tmpl_EventParticipation::onClusterTimeout()
{
    update();
    Tmpl_ComponentTemplate::onClusterTimeout();
}
