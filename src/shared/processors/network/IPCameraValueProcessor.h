#pragma once

#include "shared/processors/ValueProcessor.h"

/// Gives a camera's component a processor. The picture doesn't pass through the gateway, so it sends
/// and decodes nothing.
class IPCameraValueProcessor : public ValueProcessor
{
public:
    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &) override { return {}; }
};
