#include "shared/processors/ProcessorHost.h"

#include "platform/Numbers.h"

#include <algorithm>

int countIn(const XmlElement &deviceData, const char *name)
{
    constexpr qint64 MAX_COUNT = 255; // The most that a one-byte number can tell apart.
    return int(std::clamp<qint64>(leadingInteger(deviceData.child(name).text()).value_or(0), 0, MAX_COUNT));
}
