#pragma once

#include "shared/processors/insteon/Ins_SwitchValueProcessor.h"

/// The bottom socket of an Insteon dual outlet. Its rules differ from the top one's only in the endpoint.
class Ins_BottomOutletProcessor : public Ins_SwitchValueProcessor
{
public:
    using Ins_SwitchValueProcessor::Ins_SwitchValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;
};
