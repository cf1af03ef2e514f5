#include "shared/processors/zigbee/ThermostatFanValueProcessor.h"

#include "shared/processors/Zcl.h"

namespace {

constexpr quint16 FAN_MODE = 0x0000;

/// Where both a read reply and the write of an effect have the mode.
constexpr qsizetype MODE_INDEX = 4;

/// The record that a read reply begins with, ahead of the mode.
const Bytes MODE_REPLY_HEAD = zcl::Attribute{FAN_MODE, zcl::ENUM8}.replyHead();

} // namespace

ThermostatFanValueProcessor::ThermostatFanValueProcessor(ProcessorModel model, ProcessorHost &component)
    : ModeListProcessor(std::move(model), component,
                        {.noun = "Fan",
                         .effectChoice = "Set Fan mode to:",
                         .conditionHead = Bytes{1} + bigEndian(FAN_MODE, 2),
                         .attributeId = FAN_MODE})
{}

std::optional<Command> ThermostatFanValueProcessor::readCommand(const ReadRequest &)
{
    return zcl::read({FAN_MODE});
}

QVariant ThermostatFanValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    // Any other frame that reaches the fan's cluster would have its fifth byte taken for a mode.
    return variantOf(PayloadReader(frame.payload).byteAfter(MODE_REPLY_HEAD));
}

RecordState ThermostatFanValueProcessor::getStateFromEffect(const Effect &effect) const
{
    const bool active = ModeListProcessor::getStateFromEffect(effect).active;
    if (const auto mode = PayloadReader(effect.methodArgs).byte(MODE_INDEX))
        return modeState(active, *mode);

    const ValueRange::Entry first = range().array.value(0);
    return {
        .active = active, .value = int(toByte(numberOf(first.key).value_or(0))), .display = first.display};
}
