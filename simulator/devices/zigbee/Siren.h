#pragma once

#include "platform/Timer.h"
#include "simulator/devices/zigbee/ZoneSensor.h"

namespace sim {

/// A warning device. Its zone is in alarm for as long as it sounds.
class Siren : public ZoneSensor
{
public:
    Role role() const override { return Role::Router; }

    /// The kind of warning that is sounding; 0 for none.
    quint8 warning() const { return m_warning; }

protected:
    bool obey(const Frame &frame) override;

private:
    void sound(quint8 warning);

    quint8 m_warning = 0;
    Timer m_end;
};

} // namespace sim
