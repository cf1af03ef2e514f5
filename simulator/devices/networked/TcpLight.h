#pragma once

#include "simulator/devices/zigbee/Switch.h"

namespace sim {

/// A TCP Lighting bulb, with a level from 0 to 100. The gateway presents its switch as an on/off cluster.
class TcpLight : public Switch
{
public:
    Role role() const override { return Role::Outside; }

    quint8 level() const { return m_level; }

    /// Also switches the light on, or off at level 0, and reports that.
    void setLevel(quint8 level);

protected:
    void handle(const Frame &frame) override;
    bool obey(const Frame &frame) override;

private:
    void sendLevel(quint8 command);

    quint8 m_level = 0;
};

} // namespace sim
