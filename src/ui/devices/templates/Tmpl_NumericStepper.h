#pragma once

#include "shared/processors/zigbee/Zig_SetPointValueProcessor.h"
#include "ui/components/NumericStepper.h"
#include "ui/devices/templates/PendingChoice.h"
#include "ui/devices/templates/ValuePickerControl.h"

/// A thermostat's set point. In a row it is stepped from the value that the device told, and sent once the
/// user has stopped; it takes every step meanwhile, and after the send too.
class Tmpl_NumericStepper : public ValuePickerControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(NumericStepper *stepper MEMBER m_stepper CONSTANT)
    Q_PROPERTY(bool hasSetPoint READ hasSetPoint NOTIFY redrawn)

public:
    static constexpr Milliseconds SEND_DELAY = 1500ms;

    Tmpl_NumericStepper();

    /// There is none before the first answer, nor while the thermostat is off.
    bool hasSetPoint() const { return m_reported.value.has_value(); }

protected:
    void updateState() override;
    void onClusterTimeout() override;

private:
    void showSetPoint();
    void onStep();
    bool send();

    NumericStepper *const m_stepper = new NumericStepper(this);
    SetPoint m_reported;
    PendingChoice m_steps{*this, SEND_DELAY, [this] { return send(); }};
};
