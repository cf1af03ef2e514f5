#pragma once

#include "shared/processors/ValueProcessor.h"

/// Starts a scene of the gateway, whatever the value. It always reads as on, without asking.
class SceneActivateValueProcessor : public ValueProcessor
{
public:
    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &) override { return activates(); }

protected:
    virtual bool activates() const { return true; }

    std::optional<Command> readCommand(const ReadRequest &) override
    {
        readLocally();
        return std::nullopt;
    }

    std::optional<Command> changeCommand(const ControlValue &) override
    {
        // The gateway wants the direction both as the command and as the cluster.
        const quint8 direction = activates() ? 1 : 0;
        return Command{.mode = FrameMode::PLAIN, .id = direction, .cluster = direction};
    }
};
