#include "ui/devices/templates/Tmpl_IAS_WarningDevice.h"

#include "shared/processors/zigbee/Zig_IAS_WarningDevice_Processor.h"
#include "ui/devices/templates/ActiveState.h"

Tmpl_IAS_WarningDevice::Tmpl_IAS_WarningDevice()
    : SensorIndicator({"Sounding", "campaign"}, {"Silent"})
{
    connect(m_duration, &DurationField::userEdited, this, &Tmpl_IAS_WarningDevice::updateData);
}

void Tmpl_IAS_WarningDevice::updateState()
{
    SensorIndicator::updateState();
    if (currentState() != EFFECT_STATE)
        return;
    if (const auto state = findActiveState(*this, m_innerVp))
        m_duration->show(std::chrono::seconds(state->detail.toInt()));
}

void Tmpl_IAS_WarningDevice::updateData()
{
    if (currentState() == EFFECT_STATE)
        storeEdited({QVariant::fromValue(WarningDuration{m_duration->total().count()})}, m_innerVp);
}
