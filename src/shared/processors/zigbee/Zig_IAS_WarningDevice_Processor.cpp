#include "shared/processors/zigbee/Zig_IAS_WarningDevice_Processor.h"

#include "shared/processors/Zcl.h"

#include <algorithm>
#include <array>

namespace {

using Siren = Zig_IAS_WarningDevice_Processor;

constexpr quint8 START_WARNING = 0x00;
constexpr quint16 BUTTON_BITS = 0x1F00;
constexpr int DEFAULT_SECONDS = 3;

struct Warning
{
    const char *token;
    quint8 code;
    const char *choice;
    const char *sentence;
};

constexpr Warning BURGLAR_WARNING{Siren::BURGLAR, 1, "Start Burglar Alarm", "Start Warning: Burglar"};
constexpr std::array WARNINGS{
    Warning{Siren::STOP, 0, "Stop Warning", "Stop Warning"},
    BURGLAR_WARNING,
    Warning{Siren::FIRE, 2, "Start Fire Alarm", "Start Warning: Fire"},
    Warning{Siren::EMERG, 3, "Start Emergency Alarm", "Start Warning: Emergency"},
    Warning{Siren::DOORBELL, 15, "Start Doorbell Alarm", "Start Warning: Door Bell"},
};

const Warning &warningOf(const Effect &effect)
{
    const quint8 code = effect.methodArgs.value(0, BURGLAR_WARNING.code);
    const auto found = std::ranges::find(WARNINGS, code, &Warning::code);
    return found == WARNINGS.end() ? BURGLAR_WARNING : *found;
}

Bytes argumentsFor(const ControlValue &value, const Bytes &current)
{
    if (!value.value.isValid())
        return Bytes{BURGLAR_WARNING.code} + bigEndian(DEFAULT_SECONDS, 2);
    if (const auto duration = held<WarningDuration>(value.value))
        return Bytes{current.value(0)} + bigEndian(toUInt16(double(duration->seconds)), 2);
    for (const Warning &warning : WARNINGS) {
        if (value.is(warning.token))
            return Bytes{warning.code} + current.mid(1);
    }
    return current;
}

} // namespace

std::optional<Effect> Zig_IAS_WarningDevice_Processor::updateEffect(const ControlValue &value,
                                                                    Effect effect) const
{
    bind(effect, zcl::command(START_WARNING, argumentsFor(value, effect.methodArgs)));
    return effect;
}

RecordState Zig_IAS_WarningDevice_Processor::getStateFromEffect(const Effect &effect) const
{
    return {.active = IasZoneProcessor::getStateFromEffect(effect).active,
            .value = warningOf(effect).token,
            .detail = int(PayloadReader(effect.methodArgs).unsignedAt(1, 2).value_or(DEFAULT_SECONDS))};
}

StateEntries Zig_IAS_WarningDevice_Processor::getEffectStates(const Effect &effect) const
{
    StateEntries entries;
    for (const Warning &warning : WARNINGS) {
        entries.append({.name = warning.choice,
                        .data = {warning.token},
                        .component = QLatin1String(warning.token) != QLatin1String(STOP),
                        .active = warning.code == warningOf(effect).code});
    }
    return entries;
}

Summary Zig_IAS_WarningDevice_Processor::getEffectSummary(const Effect &effect) const
{
    return {warningOf(effect).sentence, getStateFromEffect(effect).active};
}

QList<Choice> Zig_IAS_WarningDevice_Processor::conditionChoices() const
{
    return {{": if Button Pressed", OPEN}};
}

std::optional<IasZoneProcessor::StatusTest> Zig_IAS_WarningDevice_Processor::testFor(int state) const
{
    if (state == OPEN)
        return StatusTest{BUTTON_BITS, BUTTON_BITS};
    if (state == CLOSED)
        return StatusTest{0, ALARM_1};
    return std::nullopt;
}

int Zig_IAS_WarningDevice_Processor::stateOf(const Bytes &values) const
{
    return values.value(0) == BUTTON_BITS >> 8 ? OPEN : CLOSED;
}

QString Zig_IAS_WarningDevice_Processor::sentenceFor(int state) const
{
    return conditionComponentName(" ") + (state == CLOSED ? " if Closed" : " if Button Pressed");
}
