#include "shared/processors/zigbee/ThermostatTemperatureValueProcessor.h"

#include "shared/processors/RuleHelpers.h"
#include "shared/processors/TemperatureCodec.h"
#include "shared/processors/zigbee/Thermostat.h"

using thermostat::LOCAL_TEMPERATURE;

std::optional<Command> ThermostatTemperatureValueProcessor::readCommand(const ReadRequest &)
{
    return thermostat::readAll();
}

QVariant ThermostatTemperatureValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const PayloadReader payload(frame.payload);
    const auto hundredths = payload.signedAt(4, 2);
    if (!hundredths || !payload.matches(1, LOCAL_TEMPERATURE.replyHead().mid(1)))
        return {};
    return showFahrenheit(TemperatureCodec::fahrenheitOf(qint16(*hundredths)));
}

RecordState ThermostatTemperatureValueProcessor::getStateFromCondition(const Condition &condition) const
{
    RecordState state = TemperatureValueProcessor::getStateFromCondition(condition);
    state.active &= PayloadReader(condition.attributesValue).unsignedAt(0, 2) == LOCAL_TEMPERATURE.id;
    return state;
}

StateEntries ThermostatTemperatureValueProcessor::getConditionStates(const Condition &condition) const
{
    return withoutOwnerNames({controlEntry("Temperature is", getStateFromCondition(condition))});
}

Summary ThermostatTemperatureValueProcessor::getConditionSummary(const Condition &condition) const
{
    const RecordState state = getStateFromCondition(condition);
    return {sentenceFor(state), state.active};
}

Bytes ThermostatTemperatureValueProcessor::conditionHead() const
{
    return LOCAL_TEMPERATURE.reportHead();
}

QString ThermostatTemperatureValueProcessor::showFahrenheit(double degrees)
{
    setDescription2(QString::number(degrees));
    setDescription3("°F");
    return Description2();
}
