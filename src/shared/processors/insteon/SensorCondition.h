#pragma once

#include "shared/processors/Insteon.h"

namespace insteon {

/// The values of a bit-mask condition on a sensor's messages: [flags, cmd1, cmd2], then their masks.
inline Bytes sensorCondition(quint8 cmd1, std::optional<quint8> group = {})
{
    return {0x00, cmd1, group.value_or(0), 0x00, 0xFF, quint8(group ? 0xFF : 0x00)};
}

} // namespace insteon
