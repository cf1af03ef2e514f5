/*
 * Holds a thermostat's mode, fan and temperatures. The setters change the state directly, while
 * commands reach it through `obey`, which hands them to `zoneInfo` and `control`.
 */
#pragma once

#include "simulator/devices/insteon/InsteonDevice.h"

namespace sim {

/// A thermostat that counts in half degrees Fahrenheit.
class InsteonThermostat : public InsteonDevice
{
public:
    /// Numbered as in its status.
    enum class Mode : quint8 { Off, Heat, Cool, Auto };

    Mode mode() const { return m_mode; }
    bool isFanOn() const { return m_fanOn; }
    double heatingSetPoint() const { return m_heating / 2.0; }
    double coolingSetPoint() const { return m_cooling / 2.0; }

    void setMode(Mode mode) { m_mode = mode; }
    // The cast drops what is left over of a half degree: 70.3 becomes 140, or 70 degrees. The
    // doubled value has to fit a byte, so 127.5 is the highest.
    void setTemperature(double degrees) { m_temperature = quint8(degrees * 2); }

protected:
    std::optional<quint8> obey(const Message &message) override;

private:
    std::optional<quint8> zoneInfo(quint8 item) const;
    std::optional<quint8> control(quint8 setting);
    quint8 status() const;

    Mode m_mode = Mode::Heat;
    bool m_fanOn = false;
    quint8 m_temperature = 141;
    quint8 m_heating = 136;
    quint8 m_cooling = 152;
};

} // namespace sim
