#pragma once

#include "shared/processors/zigbee/IasZoneProcessor.h"

/// The value that sets how long an effect's warning lasts.
struct WarningDuration
{
    qint64 seconds = 0;

    bool operator==(const WarningDuration &) const = default;
};

/// A siren with a button. Only effects sound it: they take one of the warnings below, and then a
/// `WarningDuration`. An effect's state has the warning as `value` and the seconds as `detail`.
class Zig_IAS_WarningDevice_Processor : public IasZoneProcessor
{
public:
    static constexpr int OPEN = 1; ///< The button is pressed.
    static constexpr int CLOSED = 0;

    static constexpr auto STOP = "stop_val";
    static constexpr auto BURGLAR = "burglar_val";
    static constexpr auto FIRE = "fire_val";
    static constexpr auto EMERG = "emer_val";
    static constexpr auto DOORBELL = "doorbell_val";

    using IasZoneProcessor::IasZoneProcessor;

    std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const override;
    RecordState getStateFromEffect(const Effect &effect) const override;
    StateEntries getEffectStates(const Effect &effect) const override;
    Summary getEffectSummary(const Effect &effect) const override;

protected:
    QList<Choice> conditionChoices() const override;
    std::optional<StatusTest> testFor(int state) const override;
    int stateOf(const Bytes &values) const override;
    QString sentenceFor(int state) const override;
};
