#pragma once

#include "shared/processors/ValueProcessor.h"

/// The identity of an EV charger, which is too long for one reply. Each processor reads the part that its
/// model data names, and decodes to a `QVariantMap` of all that it has heard, by the names to show.
class EVInfoValueProcessor : public ValueProcessor
{
public:
    /// The context of a read whose argument is the part to read from then on.
    static constexpr auto PART = "part";

    EVInfoValueProcessor(ProcessorModel model, ProcessorHost &component);

    QVariant processClusterResponse(const ClusterObject &frame) override;

    /// Only a reply to this processor's own part makes a read of that part needless.
    bool carriesState(const ClusterObject &frame) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;

private:
    QString keyOf(const char *name) const;
    bool numbersAreFresh() const;

    int m_part;
    QVariantMap m_texts;
};
