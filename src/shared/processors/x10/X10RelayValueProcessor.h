#pragma once

#include "shared/processors/x10/X10Processor.h"

/// An X10 appliance module. It takes `ON` and `OFF`, and decodes to a `bool`.
class X10RelayValueProcessor : public X10Processor
{
public:
    X10RelayValueProcessor(ProcessorModel model, ProcessorHost &component);

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<FunctionCode> functionFor(const ControlValue &value) const override;
};
