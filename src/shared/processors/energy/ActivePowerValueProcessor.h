#pragma once

#include "shared/processors/energy/ThresholdProcessor.h"

struct ActivePower
{
    QString active_power; ///< In watts; empty when the frame didn't tell.

    bool operator==(const ActivePower &) const = default;
};

/// The watts of the Electrical Measurement cluster. Any frame of that cluster decodes to an `ActivePower`,
/// so a device that lacks the attribute doesn't count as unreachable.
class ActivePowerValueProcessor : public ThresholdProcessor
{
public:
    static constexpr auto POWER_UNITS = "Watts";

    ActivePowerValueProcessor(ProcessorModel model, ProcessorHost &component);

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    QString unitOf(const Condition &) const override { return POWER_UNITS; }
};
