#pragma once

#include <QStringList>

/// What a rule says of one input or output of the I/O module.
enum class ChannelState {
    Off,
    On,
    NoAction, ///< A condition doesn't care; an effect doesn't name it.
};

/// One entry for each channel, from 0.
using ChannelStates = QList<ChannelState>;

namespace channels {

/// The states in a pattern byte, `NoAction` outside `selection`: `count` of them, and more if a bit of
/// `mustShow` lies beyond.
ChannelStates statesOf(quint8 pattern, int count, quint8 selection = 0xFF, quint8 mustShow = 0);

/// The bits of the channels that are in that state.
quint8 patternOf(const ChannelStates &states, ChannelState wanted);

/// The numbers, from 1, of the channels that are in that state.
QStringList numbersOf(const ChannelStates &states, ChannelState wanted, const QString &prefix = {});

} // namespace channels
