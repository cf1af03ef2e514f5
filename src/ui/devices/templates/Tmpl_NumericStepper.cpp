/*
 * In a device row, steps are gathered in m_steps and go out as one value after SEND_DELAY; in an
 * editor the control shows a choice from the list instead. showSetPoint takes over each report but
 * redraws the stepper only if no steps wait or the mode has changed. A refused send calls update()
 * to show the reported value again.
 */
#include "ui/devices/templates/Tmpl_NumericStepper.h"

Tmpl_NumericStepper::Tmpl_NumericStepper()
    : ValuePickerControl("Cooling Setpoint")
{
    connect(m_stepper, &NumericStepper::change, this, &Tmpl_NumericStepper::onStep);
}

void Tmpl_NumericStepper::updateState()
{
    // While editing, an effect without a stored value shows the first choice, but other editors
    // without one keep what they show.
    if (!isEditing())
        showSetPoint();
    else if (const auto state = readEdited(); state || currentState() == EFFECT_STATE)
        showChoice(state, true);
    setEnabled(true);
}

void Tmpl_NumericStepper::onClusterTimeout()
{
    update();
    ValuePickerControl::onClusterTimeout();
}

void Tmpl_NumericStepper::showSetPoint()
{
    // A processed value that is no set point leaves the last known one in place.
    m_reported = held<SetPoint>(Component().getProcessedValue()).value_or(m_reported);

    // A report leaves the user's steps alone, unless the thermostat has left the mode that they were for.
    if (m_steps.holds() && m_stepper->Context() == m_reported.type)
        return;
    m_steps.cancel();
    m_stepper->setValue(hasSetPoint() ? std::optional(QString::number(*m_reported.value)) : std::nullopt);
    m_stepper->setColor(hasSetPoint() ? QColor::fromRgb(m_reported.color) : QColor());
    m_stepper->setContext(m_reported.type);
}

void Tmpl_NumericStepper::onStep()
{
    // The code below dereferences the reported value, so a step without one is undone here.
    if (!hasSetPoint() || currentState() != DEVICE_STATE) {
        showSetPoint();
        return;
    }
    if (const auto range = Component().getHelperData(); range && !range->array.isEmpty()) {
        // The list is taken to ascend, and its limits are widened to include the reported value.
        // With a list of 60 to 80 and a report of 85, steps can reach 60 to 85.
        const int lowest = std::min(range->array.first().key.toInt(), *m_reported.value);
        const int highest = std::max(range->array.last().key.toInt(), *m_reported.value);
        m_stepper->setValue(QString::number(std::clamp(m_stepper->number(), lowest, highest)));
    }
    m_steps.restart();
}

bool Tmpl_NumericStepper::send()
{
    const bool sent =
        Component().updateValue({.value = m_stepper->value(), .context = m_stepper->Context().toString()});
    if (!sent)
        update();
    return sent;
}
