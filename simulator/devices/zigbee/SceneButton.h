#pragma once

#include "simulator/devices/Device.h"

namespace sim {

/// A scene that the gateway lists as a device. It can be started and stopped, but never answers.
class SceneButton : public Device
{
public:
    bool isActive() const { return m_active; }

protected:
    // Cluster and command are both 1 to start it and both 0 to stop it.
    void handle(const Frame &frame) override
    {
        if (frame.mode == 0 && frame.cluster == frame.command && frame.command <= 1)
            m_active = frame.command == 1;
    }

private:
    bool m_active = false;
};

} // namespace sim
