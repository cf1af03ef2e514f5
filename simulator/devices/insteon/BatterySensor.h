#pragma once

#include "simulator/devices/insteon/InsteonDevice.h"

namespace sim {

/// A contact or motion sensor. It sleeps, so it hears nothing and only broadcasts.
class BatterySensor : public InsteonDevice
{
public:
    /// Open, motion, wet.
    void setTripped(bool tripped)
    {
        m_tripped = tripped;
        checkIn();
    }

    bool isTripped() const { return m_tripped; }
    void checkIn() override { broadcast(m_tripped); }

protected:
    void handle(const Frame &) override {}
    std::optional<quint8> obey(const Message &) override { return std::nullopt; }

private:
    bool m_tripped = false;
};

/// It turns one group on when it gets wet, and another when it has dried.
class InsteonLeakSensor : public BatterySensor
{
public:
    void checkIn() override { broadcast(true, isTripped() ? 2 : 1); }
};

} // namespace sim
