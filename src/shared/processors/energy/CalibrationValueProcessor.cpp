/*
 * Reads a load controller's current, voltage and three settings in one command, and writes one
 * setting at a time. Except for the calibration byte, numbers travel as whole hundredths: they are
 * multiplied by 100 on the way out and divided by 100 on the way in. All frames are manufacturer
 * specific, and replies without that mark are ignored.
 */
#include "shared/processors/energy/CalibrationValueProcessor.h"

#include "shared/processors/Zcl.h"

namespace {

// All but the last count hundredths.
constexpr zcl::Attribute CURRENT{0x00F0, zcl::UINT16};
constexpr zcl::Attribute VOLTAGE{0x00F1, zcl::UINT16};
constexpr zcl::Attribute LOW_TO_HIGH{0x03F3, zcl::UINT16};
constexpr zcl::Attribute HIGH_TO_LOW{0x03F2, zcl::UINT16};
constexpr zcl::Attribute CALIBRATION_BYTE{0x03F0, zcl::UINT8};

Command write(zcl::Attribute attribute, qint64 value)
{
    return zcl::write({{attribute, value}}).manufacturerSpecific();
}

} // namespace

// This must apply the same conversions as `changeCommand`, or the predicted value would differ
// from the one that the device later reports.
double CalibrationValueProcessor::asStored(const QString &context, double number)
{
    return context == CALIBRATION ? toByte(number) : hundredthsOf(number) / 100.0;
}

quint16 CalibrationValueProcessor::hundredthsOf(double number)
{
    return toUInt16(clampValue(number * 100, 1));
}

std::optional<Command> CalibrationValueProcessor::readCommand(const ReadRequest &)
{
    return zcl::read({CURRENT.id, VOLTAGE.id, LOW_TO_HIGH.id, HIGH_TO_LOW.id, CALIBRATION_BYTE.id})
        .manufacturerSpecific();
}

std::optional<Command> CalibrationValueProcessor::changeCommand(const ControlValue &value)
{
    const std::optional<double> number = value.number();
    if (!number)
        return std::nullopt;
    if (value.context == CALIBRATION)
        return write(CALIBRATION_BYTE, toByte(*number));
    // The choice below takes whatever isn't `LOW_HIGH` for `HIGH_LOW`, so other contexts have to
    // be turned away first.
    if (value.context != LOW_HIGH && value.context != HIGH_LOW)
        return std::nullopt;
    return write(value.context == LOW_HIGH ? LOW_TO_HIGH : HIGH_TO_LOW, hundredthsOf(*number));
}

QVariant CalibrationValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    if (!(frame.mode & FrameMode::MANUFACTURER_SPECIFIC))
        return {};

    const PayloadReader payload = PayloadReader::of(frame);
    const auto scaled = [&](zcl::Attribute attribute) {
        const auto hundredths = zcl::findReplied(payload, attribute);
        // A stored 1250 becomes 12.5. An attribute that the reply lacks stays empty and doesn't
        // become 0.
        return hundredths ? std::optional(double(*hundredths) / 100) : std::nullopt;
    };
    const Calibration found{scaled(CURRENT), scaled(VOLTAGE), scaled(LOW_TO_HIGH), scaled(HIGH_TO_LOW),
                            zcl::findReplied(payload, CALIBRATION_BYTE)};
    // A reply with none of the five attributes decodes to an invalid value, so it can't pass for a
    // reading.
    return found == Calibration() ? QVariant() : QVariant::fromValue(found);
}
