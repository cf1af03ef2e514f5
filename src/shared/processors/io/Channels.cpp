#include "shared/processors/io/Channels.h"

#include <algorithm>
#include <bit>

namespace channels {

namespace {

quint8 bitOf(qsizetype channel)
{
    return channel < 8 ? quint8(1 << channel) : 0;
}

} // namespace

ChannelStates statesOf(quint8 pattern, int count, quint8 selection, quint8 mustShow)
{
    ChannelStates states(std::max<int>(count, std::bit_width(mustShow)), ChannelState::NoAction);
    for (qsizetype channel = 0; channel < states.size(); ++channel) {
        if (selection & bitOf(channel))
            states[channel] = pattern & bitOf(channel) ? ChannelState::On : ChannelState::Off;
    }
    return states;
}

quint8 patternOf(const ChannelStates &states, ChannelState wanted)
{
    quint8 pattern = 0;
    for (qsizetype channel = 0; channel < states.size(); ++channel) {
        if (states[channel] == wanted)
            pattern |= bitOf(channel);
    }
    return pattern;
}

QStringList numbersOf(const ChannelStates &states, ChannelState wanted, const QString &prefix)
{
    QStringList numbers;
    for (qsizetype channel = 0; channel < states.size(); ++channel) {
        if (states[channel] == wanted)
            numbers.append(prefix + QString::number(channel + 1));
    }
    return numbers;
}

} // namespace channels
