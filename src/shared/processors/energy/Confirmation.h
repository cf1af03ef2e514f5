#pragma once

#include "platform/Clock.h"
#include "shared/processors/ProcessorTypes.h"

/// The change that confirms a utility's message or acknowledges its price.
struct Confirmation
{
    bool confirm = true;

    static bool isGivenBy(const ControlValue &change)
    {
        const auto given = held<Confirmation>(change.value);
        return given && given->confirm;
    }

    /// The present time as a meter takes it: from 1970, not from 2000 as elsewhere in ZigBee.
    static Bytes timeBytes() { return bigEndian(Clock::now().toSecsSinceEpoch(), 4); }

    bool operator==(const Confirmation &) const = default;
};
