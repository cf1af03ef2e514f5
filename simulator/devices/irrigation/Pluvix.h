#pragma once

#include "simulator/devices/irrigation/Watering.h"
#include "simulator/devices/zigbee/ZigBeeDevice.h"

namespace sim {

/// The ZigBee irrigation controller. Its pump zones are on while any other runs.
class Pluvix : public ZigBeeDevice
{
public:
    static constexpr quint16 CLUSTER = 0xFC10;
    static constexpr Attribute BUDGET{CLUSTER, 0x0106, DataType::UInt8, 1, true};

    explicit Pluvix(int zoneCount = 16);

    /// Bit n is zone n + 1, here and in `pumps`.
    quint32 relays() const;

    Watering watering;
    quint32 pumps = 0;

protected:
    bool obey(const Frame &frame) override;
    void written(const Attribute &attribute) override;

private:
    bool answerQuestion(const Frame &frame);
    bool storeTimers(const Bytes &payload);
    Bytes timerSet(quint8 set) const;
    void reportZones();
};

class SmallPluvix : public Pluvix
{
public:
    SmallPluvix()
        : Pluvix(4)
    {}
};

} // namespace sim
