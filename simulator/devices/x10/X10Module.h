#pragma once

#include "simulator/devices/Device.h"

namespace sim {

/// An appliance module. It obeys and never answers.
class X10Module : public Device
{
public:
    enum Function : quint8 { On = 2, Off, Dim, Bright };

    bool isOn() const { return m_on; }

    /// A function from a remote control, which the modem overhears and passes on.
    void hearRemote(Function function)
    {
        obey(function);
        send({.payload = {function}});
    }

protected:
    void handle(const Frame &frame) override
    {
        if (frame.command == 0 && !frame.payload.isEmpty())
            obey(frame.payload.first());
    }

    virtual void obey(quint8 function)
    {
        if (function == On || function == Off)
            m_on = function == On;
    }

private:
    bool m_on = false;
};

} // namespace sim
