#include "ui/devices/templates/DeviceField.h"

#include <utility>

void DeviceField::clear()
{
    m_reported.clear();
    m_sending = false;
    reset();
    emit availableChanged();
}

void DeviceField::take(const QVariant &value)
{
    m_reported = value;
    if (std::exchange(m_sending, false))
        reset(value);
    else
        report(value);
    emit availableChanged();
}

void DeviceField::awaitAnswer()
{
    m_sending = true;
    emit availableChanged();
}

void DeviceField::giveUp()
{
    if (m_sending)
        take(m_reported);
}
