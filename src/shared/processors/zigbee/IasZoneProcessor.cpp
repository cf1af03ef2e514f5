/*
 * Decodes a zone's status into an alarm and a battery reading, and builds conditions that test
 * bits of that status. Derived classes supply the choices, the test behind each state and the way
 * back from stored bytes; the methods here put them together.
 */
#include "shared/processors/zigbee/IasZoneProcessor.h"

#include "shared/processors/Zcl.h"

namespace {

constexpr zcl::Attribute ZONE_STATUS{0x0002, zcl::BITMAP16};
constexpr quint16 LOW_BATTERY = 0x0008;
constexpr qsizetype NOTIFICATION_LENGTH = 3;

/// A notification is the status and one byte of extended status.
Bytes notificationBytes(quint16 status)
{
    return bigEndian(status, 2) + Bytes{0};
}

std::optional<qint64> zoneStatus(const ClusterObject &frame)
{
    const PayloadReader payload(frame.payload);

    // A failed read of the status has three bytes too, and its attribute id would read as an alarm.
    const bool isStatusReply = frame.cmdID == zcl::READ_REPLY && payload.unsignedAt(0, 2) == ZONE_STATUS.id;
    // Three bytes are taken as a notification, with the status in the first two; any other payload
    // is searched for the attribute.
    if (payload.size() == NOTIFICATION_LENGTH && !isStatusReply)
        return payload.unsignedAt(0, 2);
    return zcl::findReplied(payload, ZONE_STATUS);
}

} // namespace

QVariant IasZoneProcessor::processClusterResponse(const ClusterObject &frame)
{
    const auto status = zoneStatus(frame);
    if (!status)
        return {};

    // A status of 0x0009 with the default alarm bits reads as an alarm with a low battery.
    const SensorReading reading{.value = (*status & alarmBits()) != 0, .battery = !(*status & LOW_BATTERY)};
    setDescription(reading.battery ? "Battery OK" : "Low Battery");
    return QVariant::fromValue(reading);
}

std::optional<Condition> IasZoneProcessor::updateCondition(const ControlValue &value,
                                                           Condition condition) const
{
    bind(condition);
    // Set after bind(), so that this operator is the one that stands.
    condition.operator_ = STATE_BITMASK;

    // An invalid value takes the first choice, so that list must not be empty. A valid value that
    // is no integer gives no state and writes no bytes.
    const auto state = value.value.isValid() ? value.integer() : conditionChoices().first().value.toInt();
    // Expected bits come first, then the mask, three bytes each. Expecting 0x0001 under mask
    // 0x0001 gives 00 01 00 00 01 00.
    if (const auto test = state ? testFor(*state) : std::nullopt)
        condition.attributesValue = notificationBytes(test->expected) + notificationBytes(test->mask);
    return condition;
}

RecordState IasZoneProcessor::getStateFromCondition(const Condition &condition) const
{
    return {.active = ValueProcessor::getStateFromCondition(condition).active,
            .value = stateOf(condition.attributesValue)};
}

StateEntries IasZoneProcessor::getConditionStates(const Condition &condition) const
{
    return choiceEntries(getStateFromCondition(condition), conditionChoices());
}

Summary IasZoneProcessor::getConditionSummary(const Condition &condition) const
{
    const RecordState state = getStateFromCondition(condition);
    return {sentenceFor(state.value.toInt()), state.active};
}
