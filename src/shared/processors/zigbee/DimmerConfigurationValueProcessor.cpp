/*
 * Reads and writes a dimmer's on level and transition time, converting between percent and level
 * and between tenths of a second and hours, minutes and seconds. Replies are merged into
 * `m_known`, so a frame with one of the two settings still yields both.
 */
#include "shared/processors/zigbee/DimmerConfigurationValueProcessor.h"

#include "shared/processors/Levels.h"
#include "shared/processors/Zcl.h"

namespace {

constexpr zcl::Attribute TRANSITION_TENTHS{0x0010, zcl::UINT16};
constexpr zcl::Attribute ON_LEVEL{0x0011, zcl::UINT8};

} // namespace

std::optional<Command> DimmerConfigurationValueProcessor::readCommand(const ReadRequest &)
{
    return zcl::read({TRANSITION_TENTHS.id, ON_LEVEL.id}, FrameMode::GENERAL);
}

std::optional<Command> DimmerConfigurationValueProcessor::changeCommand(const ControlValue &value)
{
    // The names bind by position, so they must follow the member order of DimmerConfiguration.
    const auto [onLevel, transition] = value.value.value<DimmerConfiguration>();
    if (onLevel)
        return zcl::write({{ON_LEVEL, percentToLevel(*onLevel)}});
    if (!transition)
        return std::nullopt;

    const double seconds = transition->hours * 3600.0 + transition->minutes * 60.0 + transition->seconds;
    // 1 min 5 s is 65 s and is written as 650. Sixteen bits reach 6553.5 s, about 1 h 49 min.
    return zcl::write({{TRANSITION_TENTHS, toUInt16(seconds * 10)}});
}

QVariant DimmerConfigurationValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const PayloadReader payload(frame.payload);
    const auto level = zcl::findReplied(payload, ON_LEVEL);
    const auto tenths = zcl::findReplied(payload, TRANSITION_TENTHS);
    if (!level && !tenths)
        return {};

    if (level)
        m_known.on_level = clampValue(levelToPercent(int(*level)), range().base_step);
    if (tenths) {
        // The division drops the odd tenths: 36615 gives 3661 s, which is 1 h 1 min 1 s.
        const int seconds = int(*tenths / 10);
        m_known.transition = {seconds / 3600, seconds / 60 % 60, seconds % 60};
    }
    return QVariant::fromValue(m_known);
}
