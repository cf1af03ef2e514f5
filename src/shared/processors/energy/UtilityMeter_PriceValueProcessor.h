#pragma once

#include "shared/processors/ValueProcessor.h"

/// The price of electricity. It decodes to the cents a kWh as a `QString`; a `Confirmation` acknowledges
/// the last price.
class UtilityMeter_PriceValueProcessor : public ValueProcessor
{
public:
    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

private:
    /// What an acknowledgement repeats of a price.
    struct Publication
    {
        Bytes provider_id;
        Bytes issuer_event_id;
        quint8 control = 0;
    };

    std::optional<Publication> m_last;
};
