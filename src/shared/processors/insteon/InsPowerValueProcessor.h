#pragma once

#include "shared/processors/ValueProcessor.h"

/// Both have four decimals.
struct InsteonMeterReading
{
    QString demand;  ///< The power in kW.
    QString current; ///< The accumulated energy in kWh.

    bool operator==(const InsteonMeterReading &) const = default;
};

/// The Insteon energy meter.
class InsPowerValueProcessor : public ValueProcessor
{
public:
    static constexpr auto POWER_UNITS = "kW";
    static constexpr auto POWER_UNITS_OVER_TIME = "kWh";

    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
};
