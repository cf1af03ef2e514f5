#pragma once

#include "shared/processors/zigbee/ModeListProcessor.h"

/// The mode of a thermostat's fan, on the ZigBee Fan Control cluster.
class ThermostatFanValueProcessor : public ModeListProcessor
{
public:
    ThermostatFanValueProcessor(ProcessorModel model, ProcessorHost &component);

    QVariant processClusterResponse(const ClusterObject &frame) override;
    RecordState getStateFromEffect(const Effect &effect) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
};
