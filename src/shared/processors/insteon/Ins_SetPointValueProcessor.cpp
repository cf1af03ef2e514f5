#include "shared/processors/insteon/Ins_SetPointValueProcessor.h"

#include "shared/processors/insteon/InsteonThermostat.h"

#include <cmath>

using namespace insteon;

namespace {

constexpr quint8 SET_POINT = 0x20;
constexpr quint8 SET_COOLING = 0x6C;
constexpr quint8 SET_HEATING = 0x6D;

} // namespace

std::optional<Command> Ins_SetPointValueProcessor::readCommand(const ReadRequest &)
{
    return standard(GET_ZONE_INFO, SET_POINT);
}

std::optional<Command> Ins_SetPointValueProcessor::changeCommand(const ControlValue &value)
{
    const auto degrees = value.number();
    if (!degrees)
        return std::nullopt;
    return extended(value.context == COOLING ? SET_COOLING : SET_HEATING, toByte(std::ceil(*degrees * 2)));
}

QVariant Ins_SetPointValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const auto halfDegrees = halfDegreesOf(frame);
    const auto mode = ParentComponent().sharedData().active_state;
    const bool cooling = mode == MODE_COOL;
    if (!halfDegrees || (!cooling && mode != MODE_HEAT))
        return {};

    const int degrees = (*halfDegrees + 1) / 2;
    return QVariant::fromValue(cooling ? SetPoint::cooling(degrees) : SetPoint::heating(degrees));
}
