/*
 * In a device row, flip() sends the new state and m_on changes only when the device reports. If
 * the send is refused, the value waits in m_lastVal for the PIN popup. In the other view states
 * the button steps through CHOICES: showEdited finds the record's token there and storeChoice
 * writes one back. Both use the button's state as an index into that array.
 */
#include "ui/devices/templates/Tmpl_SimpleSwitch.h"

#include "shared/processors/zigbee/SwitchValueProcessor.h"
#include "ui/components/popups/PinRequestPopup.h"

namespace {

struct Wording
{
    const char *token;
    // Null means that the choice isn't offered as a condition.
    const char *condition;
    const char *effect;
};

/// In the order of the button's states.
constexpr Wording CHOICES[] = {
    {SwitchValueProcessor::OFF, "is Off", "Turn Off"},
    {SwitchValueProcessor::ON, "is On", "Turn On"},
    {SwitchValueProcessor::TOGGLE, nullptr, "Toggle"},
};

} // namespace

Tmpl_SimpleSwitch::Tmpl_SimpleSwitch()
{
    // The control can't be used until updateState enables it.
    setEnabled(false);
    connect(m_button, &OnOffToggleButton::tapped, this, &Tmpl_SimpleSwitch::storeChoice);
}

QString Tmpl_SimpleSwitch::stateText() const
{
    // m_on starts as false, so only m_reported can tell "off" from "not reported yet".
    if (!m_reported)
        return {};
    if (m_iconFamily == "locked")
        return *m_reported ? "Unlocked" : "Locked";
    if (m_iconFamily == "valve")
        return *m_reported ? "Open" : "Closed";
    return *m_reported ? "On" : "Off";
}

QString Tmpl_SimpleSwitch::switchName() const
{
    if (m_iconFamily != "locked")
        return {};
    return m_on ? "unlocked" : "locked";
}

void Tmpl_SimpleSwitch::flip(bool on)
{
    // The switch goes back to the device's state, which it shows until the device tells another: a
    // lock asks for the PIN before anything moves, and a device that never answers was never switched.
    emit changed();
    holdForGesture();

    const ControlValue value{on ? SwitchValueProcessor::ON : SwitchValueProcessor::OFF};
    if (Component().updateValue(value))
        return;
    // Kept in a member and not in the callback, so that onRemoved can discard it.
    m_lastVal = value;
    PinRequestPopup::show(
        this,
        [this] {
            // The exchange empties the member, so a flip is sent at most once after the PIN, and
            // not at all once the control has been removed.
            if (const auto pending = std::exchange(m_lastVal, std::nullopt))
                Component().updateValue(*pending, {.pin_block = false});
        },
        [this] { update(); });
}

void Tmpl_SimpleSwitch::onStateEntered()
{
    // Only an effect can use the toggle entry; the other editors get the on/off behavior.
    if (currentState() != DEVICE_STATE) {
        m_button->setBehavior(currentState() == EFFECT_STATE ? OnOffToggleButton::STATE_TOGGLE
                                                             : OnOffToggleButton::STATE_ON);
        m_caption = Description();
    } else if (const ValueProcessor *processor = Component().processor()) {
        // Without an icon name from the processor, the previous family stays.
        if (const QString family = processor->HelperData().child("icon").attribute("name"); !family.isEmpty())
            m_iconFamily = family;
    }
    emit changed();
}

void Tmpl_SimpleSwitch::updateState()
{
    // A processed value that is no flag changes neither the switch nor its text.
    if (currentState() != DEVICE_STATE)
        showEdited();
    else if (const std::optional<bool> reported = flagOf(Component().getProcessedValue()))
        m_reported = m_on = *reported;
    emit changed();
    setEnabled(true);
}

void Tmpl_SimpleSwitch::showEdited()
{
    // Without a stored state, the caption remains the description set by onStateEntered.
    const std::optional<RecordState> state = editedState();
    if (!state)
        return;
    const bool isCondition = currentState() == CONDITION_STATE;
    // This beginning of a phrase remains if no token matches.
    m_caption = isCondition ? "is " : "Turn ";
    for (const Wording &choice : CHOICES) {
        const char *words = isCondition ? choice.condition : choice.effect;
        // A toggle token in a condition has no words and is passed over.
        if (words && state->asValue().is(choice.token)) {
            m_caption = words;
            // The distance from the start of the array is the index: 0 for off, 1 for on, 2 for
            // toggle.
            m_button->setCurrentState(OnOffToggleButton::State(&choice - CHOICES));
        }
    }
}

void Tmpl_SimpleSwitch::storeChoice()
{
    storeEdited({CHOICES[m_button->currentState()].token});
}
