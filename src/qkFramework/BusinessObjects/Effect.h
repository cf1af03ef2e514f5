#pragma once

#include "qkFramework/BusinessObjects/Types.h"

/// A cluster command that a wizard sends when its conditions hold.
struct Effect
{
    int effectID = 0;
    QString effectName;
    bool effectEnable = false;
    quint32 effectMode = 0;
    quint32 deviceAddress = 0;
    quint32 endPoint = 0;
    quint32 clusterID = 0;
    quint32 commandID = 0;
    Bytes methodArgs;
    quint32 delayTime = 0; ///< Seconds.

    bool active() const { return effectEnable; }

    bool operator==(const Effect &) const = default;
};
