#pragma once

#include "simulator/devices/insteon/InsteonDevice.h"

namespace sim {

/// A relay load.
class InsteonSwitch : public InsteonDevice
{
public:
    bool isOn() const { return m_level > 0; }
    quint8 level() const { return m_level; }

    /// Tells nobody, like a command from another controller.
    virtual void setLevel(quint8 level);

    /// Works the paddle, which the device broadcasts.
    void press(bool on);

    void recallScene(quint8 endpoint, const Bytes &state) override;
    void leaveScene(quint8 endpoint) override;

protected:
    std::optional<quint8> obey(const Message &message) override;

    quint8 m_level = 0;
};

class InsteonDimmer : public InsteonSwitch
{
public:
    void setLevel(quint8 level) override { m_level = level; }
};

} // namespace sim
