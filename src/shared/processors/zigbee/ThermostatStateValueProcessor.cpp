#include "shared/processors/zigbee/ThermostatStateValueProcessor.h"

#include "shared/processors/zigbee/Thermostat.h"

using thermostat::SYSTEM_MODE;

ThermostatStateValueProcessor::ThermostatStateValueProcessor(ProcessorModel model, ProcessorHost &component)
    : ModeListProcessor(std::move(model), component,
                        {.noun = "Thermostat",
                         .effectChoice = "Set Thermostat mode to: ",
                         .conditionHead = bigEndian(SYSTEM_MODE.id, 2),
                         .attributeId = SYSTEM_MODE.id,
                         .listsOffOnce = true})
{}

std::optional<Command> ThermostatStateValueProcessor::readCommand(const ReadRequest &request)
{
    // Otherwise the temperature's component sends this very read.
    if (!request.requested_from_update)
        return std::nullopt;
    return thermostat::readAll();
}

QVariant ThermostatStateValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    // The mode is the first record, or stands behind the six bytes of the temperature's.
    const PayloadReader payload(frame.payload);
    for (const qsizetype record : {0, 6}) {
        const auto mode = payload.byte(record + 4);
        if (mode && payload.matches(record + 1, SYSTEM_MODE.replyHead().mid(1))) {
            ParentComponent().sharedData().active_state = mode;
            return *mode;
        }
    }
    return {};
}

RecordState ThermostatStateValueProcessor::getStateFromEffect(const Effect &effect) const
{
    // A set point's effect writes the mode too, but as one of two records.
    const Bytes &arguments = effect.methodArgs;
    if (arguments.size() != 5
        || !PayloadReader(arguments).startsWith(Bytes{1} + bigEndian(SYSTEM_MODE.id, 2)))
        return {.value = 0};
    return modeState(ModeListProcessor::getStateFromEffect(effect).active, arguments.last());
}
