#pragma once

#include "shared/processors/ValueProcessor.h"

/// What a reply told of a load controller's measurements and settings.
struct Calibration
{
    std::optional<double> current; ///< Amperes.
    std::optional<double> voltage; ///< Volts.
    std::optional<double> low_high;
    std::optional<double> high_low;
    std::optional<int> calibration;

    bool operator==(const Calibration &) const = default;
};

/// The calibration page of a load controller. It decodes to a `Calibration`; a change is a number with one
/// of the contexts below.
class CalibrationValueProcessor : public ValueProcessor
{
public:
    static constexpr auto LOW_HIGH = "low_high";
    static constexpr auto HIGH_LOW = "high_low";
    static constexpr auto CALIBRATION = "calibration";

    using ValueProcessor::ValueProcessor;

    /// What the device reports once it has taken that change.
    static double asStored(const QString &context, double number);

    /// It reads the present current too.
    bool measuresLoad() const override { return true; }

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

private:
    static quint16 hundredthsOf(double number);
};
