#pragma once

#include "simulator/devices/Device.h"

namespace sim {

/// A light on a Hue bridge, with a level from 0 to 255.
class HueLight : public Device
{
public:
    bool isOn() const { return m_on; }
    quint8 level() const { return m_level; }

    /// Also switches the light on, or off at level 0, and reports that.
    void setLevel(quint8 level);

    void recallScene(quint8 endpoint, const Bytes &state) override;
    void leaveScene(quint8 endpoint) override;

protected:
    void handle(const Frame &frame) override;

private:
    void change(bool on, quint8 level);
    void report();

    bool m_on = false;
    quint8 m_level = 0;
};

} // namespace sim
