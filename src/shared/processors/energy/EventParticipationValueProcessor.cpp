/*
 * Shows whether a device takes part in utility events and lets the user opt in or out. The device
 * stores the opposite of the switch, "opted out", so the value is inverted both when written and
 * when decoded.
 */
#include "shared/processors/energy/EventParticipationValueProcessor.h"

#include "shared/processors/Zcl.h"
#include "shared/processors/zigbee/SwitchValueProcessor.h"

namespace {

constexpr zcl::Attribute OPTED_OUT{0xFFF0, zcl::UINT8};
constexpr zcl::Attribute EVENT_STATUS{0xFFF1, zcl::UINT8};

/// With the maker's bit, which is the only way that it is used, this is 0xE2.
constexpr quint8 MODE = 0xA2;

// The status is the index. Status 0 clears the description, and so does one above 3, for which
// `value()` gives an empty text.
const QStringList STATUS_TEXTS{"", "DRE in Progress", "DRE In Progress", "DRE In Progress"};

} // namespace

std::optional<Command> EventParticipationValueProcessor::readCommand(const ReadRequest &)
{
    return zcl::read({OPTED_OUT.id, EVENT_STATUS.id}, MODE).manufacturerSpecific();
}

std::optional<Command> EventParticipationValueProcessor::changeCommand(const ControlValue &value)
{
    // On writes 0 and anything else writes 1.
    return zcl::write({{OPTED_OUT, !value.is(SwitchValueProcessor::ON)}}, MODE).manufacturerSpecific();
}

QVariant EventParticipationValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    if (!(frame.mode & FrameMode::MANUFACTURER_SPECIFIC))
        return {};

    const PayloadReader payload = PayloadReader::of(frame);
    if (const auto status = zcl::findReplied(payload, EVENT_STATUS))
        setDescription(STATUS_TEXTS.value(*status));

    const auto optedOut = zcl::findReplied(payload, OPTED_OUT);
    // The status alone has updated the description by now, but it says nothing about the switch.
    if (!optedOut)
        return {};
    setDescription3(*optedOut ? "Opted Out" : "Opted In");
    return *optedOut == 0;
}
