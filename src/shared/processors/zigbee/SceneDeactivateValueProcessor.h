#pragma once

#include "shared/processors/zigbee/SceneActivateValueProcessor.h"

/// Stops a scene of the gateway. It always reads as off.
class SceneDeactivateValueProcessor : public SceneActivateValueProcessor
{
public:
    using SceneActivateValueProcessor::SceneActivateValueProcessor;

protected:
    bool activates() const override { return false; }
};
