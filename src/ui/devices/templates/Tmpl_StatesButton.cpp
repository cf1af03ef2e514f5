#include "ui/devices/templates/Tmpl_StatesButton.h"

#include "ui/navigation/Navigator.h"

Tmpl_StatesButton::Tmpl_StatesButton()
{
    connect(m_button, &StatesButton::tapped, this, &Tmpl_StatesButton::send);
}

void Tmpl_StatesButton::onStateEntered()
{
    QList<StatesButton::Entry> entries;
    for (const auto &[key, display] : Component().getHelperData().value_or(ValueRange()).array)
        entries.append({display, key});
    m_button->setStates(entries);
    setEnabled(true);
}

void Tmpl_StatesButton::updateState()
{
    if (currentState() != DEVICE_STATE)
        return;

    const std::optional<double> number = numberOf(Component().getProcessedValue());
    const QString text = Component().getProcessedValue().toString();
    const QList<StatesButton::Entry> &entries = m_button->InnerStates();
    bool listed = false;
    for (const auto &[display, key] : entries) {
        if (number ? numberOf(key) == number : !text.isEmpty() && key.toString() == text) {
            m_reported = display;
            listed = true;
        }
    }

    // A state that the user chose and the device didn't take goes away again.
    if (m_reported.isEmpty())
        m_button->setStates(entries);
    else
        m_button->setInnerState(m_reported);

    // A lone entry is an action, and a thermostat's fan would be mistaken for its mode.
    const bool tellsState = listed && entries.size() > 1 && !m_reported.endsWith("_fan");
    m_stateText = tellsState ? m_button->caption() : QString();
    setEnabled(true);
}

void Tmpl_StatesButton::onClusterTimeout()
{
    update();
    Tmpl_ComponentTemplate::onClusterTimeout();
}

void Tmpl_StatesButton::send()
{
    const QVariant key = m_button->getInnerKey();
    if (currentState() != DEVICE_STATE || !key.isValid())
        return;
    // A later tap of a hasty gesture would go on to the state after, once the device has told this one.
    holdForGesture();
    UserInput::noteToggle();
    if (!Component().updateValue({key}))
        update();
}
