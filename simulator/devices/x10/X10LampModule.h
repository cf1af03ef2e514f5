#pragma once

#include "simulator/devices/x10/X10Module.h"

namespace sim {

/// A lamp module. It comes on at its brightest, also when it is stepped while off.
class X10LampModule : public X10Module
{
public:
    static constexpr int BRIGHTEST = 16;

    /// In steps; 0 while it is off.
    int brightness() const { return isOn() ? m_brightness : 0; }

protected:
    void obey(quint8 function) override
    {
        if (!isOn())
            m_brightness = BRIGHTEST;
        const bool isStep = function == Dim || function == Bright;
        if (isStep)
            m_brightness = std::clamp(m_brightness + (function == Bright ? 1 : -1), 1, BRIGHTEST);
        X10Module::obey(isStep ? quint8(On) : function);
    }

private:
    int m_brightness = BRIGHTEST;
};

} // namespace sim
