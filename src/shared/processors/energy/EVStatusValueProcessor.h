#pragma once

#include "shared/processors/ValueProcessor.h"
#include "shared/processors/zigbee/SwitchValueProcessor.h"

/// The state of an EV charger, the energy that it has delivered, and its switch. The switch is on while
/// the charger charges: it decodes to true then and to false in any other state, and to an empty
/// `QVariantMap` until a state is known. On starts charging and off stops it.
class EVStatusValueProcessor : public ValueProcessor
{
public:
    static constexpr auto ON = SwitchValueProcessor::ON;
    static constexpr auto OFF = SwitchValueProcessor::OFF;
    static constexpr auto TOGGLE = SwitchValueProcessor::TOGGLE;

    EVStatusValueProcessor(ProcessorModel model, ProcessorHost &component);

    QVariant processClusterResponse(const ClusterObject &frame) override;
    bool carriesState(const ClusterObject &frame) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

private:
    void showState(qint64 code);
    void showEnergy(qint64 count);

    QVariant m_charging = QVariantMap();
};
