#pragma once

#include "shared/processors/io/QKIOValueProcessor.h"

/// The module's inputs, the digital ones first. It decodes to a `QList<bool>`.
///
/// The `value` of a scene controller or responder is the number of its input, from 0.
class QKIO_InputValueProcessor : public QKIOValueProcessor
{
public:
    using QKIOValueProcessor::QKIOValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    RecordState getStateFromSceneController(const scnController &controller) const override;
    StateEntries getSceneControllerStates(const scnController &controller) const override;
    Summary getSceneControllerSummary(const scnController &controller) const override;

    RecordState getStateFromSceneResponder(const scnResponder &responder) const override;
    StateEntries getSceneResponderStates(const scnResponder &responder) const override;
    Summary getSceneResponderSummary(const scnResponder &responder) const override;

protected:
    Kind kind() const override { return Kind::Inputs; }
    std::optional<Command> readCommand(const ReadRequest &request) override;

private:
    QString inputName(int input) const;
};
