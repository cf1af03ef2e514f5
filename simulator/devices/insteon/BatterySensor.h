#pragma once

#include "simulator/devices/insteon/InsteonDevice.h"

namespace sim {

/// A contact or motion sensor. It sleeps, so it hears nothing and only broadcasts.
class BatterySensor : public InsteonDevice
{
public:
    /// Open, motion, wet.
    virtual void setTripped(bool tripped) { broadcast(tripped); }

protected:
    void handle(const Frame &) override {}
    std::optional<quint8> obey(const Message &) override { return std::nullopt; }
};

/// It turns one group on when it gets wet, and another when it has dried.
class InsteonLeakSensor : public BatterySensor
{
public:
    void setTripped(bool tripped) override { broadcast(true, tripped ? 2 : 1); }
};

} // namespace sim
