/*
 * Handles the level of a ZigBee light in direct changes, in effects and in scene responders. Both
 * kinds of rule get their level byte from levelToStore().
 */
#pragma once

#include "shared/processors/LevelProcessor.h"

/// A light on the ZigBee Level Control cluster.
class DimmerValueProcessor : public LevelProcessor
{
public:
    using LevelProcessor::LevelProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const override;
    RecordState getStateFromEffect(const Effect &effect) const override;

    std::optional<scnResponder> updateSceneResponder(const ControlValue &value,
                                                     scnResponder responder) const override;
    // Active only if the responder holds a level.
    RecordState getStateFromSceneResponder(const scnResponder &responder) const override;
    StateEntries getSceneResponderStates(const scnResponder &responder) const override;
    Summary getSceneResponderSummary(const scnResponder &responder) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

private:
    // `stored` is the level byte already in the rule, or none if it has no level yet. The result
    // is the byte to write.
    quint8 levelToStore(const ControlValue &value, std::optional<int> stored) const;
};
