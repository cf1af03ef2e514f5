#pragma once

#include "shared/processors/ValueProcessor.h"

/// The contact input of an I/O Linc. It decodes to a `QList<bool>` of one, true while the contact is closed.
class IOLinc_InputValueProcessor : public ValueProcessor
{
public:
    static constexpr auto OPEN = "open";
    static constexpr auto CLOSED = "closed";
    /// How the contact's state is told.
    static constexpr auto OPEN_TEXT = "Open";
    static constexpr auto CLOSED_TEXT = "Closed";

    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;
    StateEntries getConditionStates(const Condition &condition) const override;
    Summary getConditionSummary(const Condition &condition) const override;

    StateEntries getSceneControllerStates(const scnController &controller) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
};
