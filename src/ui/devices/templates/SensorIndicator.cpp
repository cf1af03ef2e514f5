#include "ui/devices/templates/SensorIndicator.h"

SensorIndicator::SensorIndicator(Look tripped, Look idle)
    : m_tripped(std::move(tripped))
    , m_idle(std::move(idle))
{
    setEnabled(false);
}

QString SensorIndicator::pictureName() const
{
    if (isAlarm())
        return "dev_image";
    return isTripped() ? "open_image" : "closed_image";
}

void SensorIndicator::updateState()
{
    if (const auto value = flagOf(Component().getProcessedValue()); value && currentState() == DEVICE_STATE)
        m_value = value;
    setEnabled(true);
}

SensorIndicator::Look SensorIndicator::look() const
{
    if (!m_value)
        return {"No report yet"};
    return *m_value ? m_tripped : m_idle;
}
