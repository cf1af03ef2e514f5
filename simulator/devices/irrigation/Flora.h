#pragma once

#include "simulator/devices/insteon/MemoryDevice.h"
#include "simulator/devices/irrigation/Watering.h"

namespace sim {

/// The Insteon irrigation controller: eight valves, of which the last may be a pump, and a water meter.
class Flora : public MemoryDevice
{
public:
    static constexpr quint8 HOUSE_ADDRESS = 0x28;
    static constexpr Milliseconds TIME_PER_GALLON = 30s;

    enum Flag : quint8 { Inhibited = 0x08, RainSensor = 0x10, MeterBroadcast = 0x20, ValveBroadcast = 0x40 };

    Watering watering{8, [this] { onValvesChanged(); }};
    quint8 configuration = ValveBroadcast;
    quint16 gallons = 0;
    bool pumpEnabled = false;

protected:
    std::optional<quint8> obey(const Message &message) override;

private:
    bool switchValves(const Message &message);
    bool control(quint8 subCommand);
    bool storeTimers(const Message &message);
    bool sendTimers(quint8 set);
    quint8 status() const;
    void onValvesChanged();
    void reportIf(Flag flag);

    Timer m_meter;
};

} // namespace sim
