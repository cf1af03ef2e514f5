#include "shared/processors/insteon/RampRates.h"

#include <algorithm>
#include <array>

namespace ramp {

namespace {

constexpr std::array<double, SLOWEST + 1> SECONDS{
    0.1,  0.2, 0.3, 0.5, 2,  4.5, 6.5, 8.5, 19,  21.5, 23.5, 26,  28,  30,  32,  34,
    38.5, 43,  47,  60,  90, 120, 150, 180, 210, 240,  270,  300, 360, 420, 480,
};

constexpr int FASTEST_BYTE = 0x1F;

} // namespace

quint8 byteOf(int position)
{
    return quint8(FASTEST_BYTE - std::clamp(position, 0, SLOWEST));
}

int positionOf(int byte)
{
    return FASTEST_BYTE - std::clamp(byte, 1, FASTEST_BYTE);
}

QString clampToTableDesc(int position)
{
    const double seconds = SECONDS[std::clamp(position, 0, SLOWEST)];
    if (seconds < 60)
        return QString::number(seconds) + " secs";
    return QString::number(seconds / 60) + (seconds > 60 ? " mins" : " min");
}

} // namespace ramp
