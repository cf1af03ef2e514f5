#pragma once

#include "platform/Numbers.h"
#include "shared/extended/ExtendedDevice.h"

#include <utility>

/// A device on the home network, whose address is among its `Params`.
class NetworkDevice : public ExtendedDevice
{
public:
    using ExtendedDevice::ExtendedDevice;

    QString Host() const { return Params.value("ip"); }

    /// 0 when it is missing or no port.
    quint16 Port() const
    {
        const qint64 port = wholeInteger(Params.value("port")).value_or(0);
        return std::in_range<quint16>(port) ? quint16(port) : 0;
    }
};
