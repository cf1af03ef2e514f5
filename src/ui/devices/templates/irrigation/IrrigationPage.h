#pragma once

#include "shared/extended/ExtendedDevice.h"
#include "shared/processors/irrigation/Irrigation.h"
#include "ui/devices/templates/ControlPage.h"

/// A page of the irrigation control.
class IrrigationPage : public ControlPage
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using ControlPage::ControlPage;

protected:
    static constexpr auto WAITING = "Waiting for response...";
    static constexpr int MAX_BUDGET = 250;

    /// None before the controller's first answer, and from a change until the next one.
    std::optional<IrrigationState> state() const
    {
        return held<IrrigationState>(component().getProcessedValue());
    }

    int zonesCount() const { return device().customCount("zones_count"); }
};
