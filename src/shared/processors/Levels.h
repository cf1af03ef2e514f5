#pragma once

#include "shared/processors/Payload.h"

// People see percents and devices have levels from 0 to 255. Both ways truncate, as the rules stored on
// gateways expect, so most percents read back one lower.

inline quint8 percentToLevel(double percent)
{
    return toByte(percent * 255 / 100);
}

constexpr int levelToPercent(int level)
{
    return level * 100 / 255;
}

constexpr int levelToPercentRoundedUp(int level)
{
    return (level * 100 + 254) / 255;
}
