#pragma once

#include "simulator/devices/zigbee/ZigBeeDevice.h"

namespace sim {

/// A load that is on or off.
class Switch : public ZigBeeDevice
{
public:
    static constexpr Attribute ON_OFF{0x0006, 0x0000, DataType::Boolean};

    Switch();

    bool isOn() const { return value(ON_OFF) != 0; }
    void setOn(bool on) { set(ON_OFF, on); }

    void recallScene(quint8 endpoint, const Bytes &state) override;
    void leaveScene(quint8 endpoint) override;

protected:
    bool obey(const Frame &frame) override;

    /// The one-byte value that a scene's state holds for the cluster of `attribute`.
    static std::optional<quint8> sceneValue(const Attribute &attribute, quint8 endpoint, const Bytes &state);

private:
    bool perform(quint8 command);
};

} // namespace sim
