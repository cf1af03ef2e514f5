#pragma once

#include "shared/processors/zigbee/ModeListProcessor.h"

/// A thermostat's system mode. It shares the mode that it last decoded with the device's set points.
class ThermostatStateValueProcessor : public ModeListProcessor
{
public:
    ThermostatStateValueProcessor(ProcessorModel model, ProcessorHost &component);

    QVariant processClusterResponse(const ClusterObject &frame) override;
    RecordState getStateFromEffect(const Effect &effect) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
};
