#pragma once

#include "shared/processors/ValueProcessor.h"

/// A dimmer's settings. A decoded one has both; a change writes the on level if it has one, or else the
/// transition time.
struct DimmerConfiguration
{
    struct Transition
    {
        int hours = 0;
        int minutes = 0;
        int seconds = 0;

        bool operator==(const Transition &) const = default;
    };

    std::optional<int> on_level; ///< Percent.
    std::optional<Transition> transition;

    bool operator==(const DimmerConfiguration &) const = default;
};

/// The level that a dimmer takes when it is switched on, and how long it fades.
class DimmerConfigurationValueProcessor : public ValueProcessor
{
public:
    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

private:
    DimmerConfiguration m_known{0, DimmerConfiguration::Transition()};
};
