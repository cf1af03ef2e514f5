/*
 * Reads the instantaneous watts and shows them as the row's description, while the base class gets
 * the same attribute with a 48-bit type for its threshold.
 */
#include "shared/processors/energy/ActivePowerValueProcessor.h"

#include "shared/processors/Zcl.h"

namespace {

constexpr zcl::Attribute WATTS{0x050B, zcl::INT16};

} // namespace

ActivePowerValueProcessor::ActivePowerValueProcessor(ProcessorModel model, ProcessorHost &component)
    : ThresholdProcessor(std::move(model), component, {WATTS.id, zcl::UINT48, "Instantaneous Power"})
{}

std::optional<Command> ActivePowerValueProcessor::readCommand(const ReadRequest &)
{
    return zcl::read({WATTS.id});
}

QVariant ActivePowerValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    ActivePower power;
    // Without a reading the old description stays, and the result is an `ActivePower` with an
    // empty text.
    if (const auto watts = zcl::find(frame, WATTS)) {
        power.active_power = QString::number(*watts);
        setDescription(u' ' + power.active_power + u' ' + POWER_UNITS);
    }
    return QVariant::fromValue(power);
}
