#pragma once

#include "shared/processors/energy/PowerValueProcessor.h"

/// The load current of the maker's own meters, shown behind the power. It decodes to the amperes as a
/// `QString`.
class CurrentValueProcessor : public PowerValueProcessor
{
public:
    CurrentValueProcessor(ProcessorModel model, ProcessorHost &component);

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    void describe(const MeterReading &reading) override;

private:
    bool m_showsCurrent = false;
};
