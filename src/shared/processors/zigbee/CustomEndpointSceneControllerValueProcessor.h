#pragma once

#include "shared/processors/ValueProcessor.h"

/// A keypad whose buttons sit on endpoints of their own, listed as `control` children of its data. It
/// offers each as a scene controller and never sends anything.
class CustomEndpointSceneControllerValueProcessor : public ValueProcessor
{
public:
    CustomEndpointSceneControllerValueProcessor(ProcessorModel model, ProcessorHost &component);

    QVariant processClusterResponse(const ClusterObject &) override { return false; }

    /// The state has the controller's endpoint as `value` and the button's name as `display`.
    RecordState getStateFromSceneController(const scnController &controller) const override;
    StateEntries getSceneControllerStates(const scnController &controller) const override;
    Summary getSceneControllerSummary(const scnController &controller) const override;

private:
    struct Button
    {
        QString name;
        int endpoint = 0;
    };

    QList<Button> m_buttons;
};
