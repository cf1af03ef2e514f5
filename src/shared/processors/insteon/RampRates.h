#pragma once

#include <QString>

/// How long an Insteon dimmer takes to reach a scene's level, as a position from 0 (fastest) to `SLOWEST`.
namespace ramp {

constexpr int SLOWEST = 30;

// Each of these holds its argument within range.
quint8 byteOf(int position);
int positionOf(int byte);

/// "0.5 secs", "1 min", "1.5 mins".
QString clampToTableDesc(int position);

} // namespace ramp
