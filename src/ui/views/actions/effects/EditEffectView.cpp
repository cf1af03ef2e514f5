/*
 * Edits an effect by leaving the opened one untouched and building the result anew. editEffect()
 * joins three sources: m_opened for identity, the picker's component for device and action, and
 * the delay control. save() adds the name, checks the result and hands it to the base class.
 */
#include "ui/views/actions/effects/EditEffectView.h"

#include "shared/ConditionTimeHelper.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/SaveChecks.h"
#include "ui/views/actions/Wizards.h"
#include "utils/Validator.h"

namespace {

/// An effect that says nothing yet of what the device at `address` is to do.
Effect blankEffect(quint32 address)
{
    // The unset endpoint and cluster make hasTarget() false until a chosen state fills them in.
    return {.effectID = UNSAVED_ID,
            .effectEnable = true,
            .deviceAddress = address,
            .endPoint = UNSET,
            .clusterID = UNSET};
}

Effect newEffect(const Action &wizard)
{
    Effect effect = blankEffect(NO_DEVICE);
    effect.effectName = wizards::newEffectName(wizard);
    return effect;
}

bool hasTarget(const Effect &effect)
{
    return effect.deviceAddress != NO_DEVICE && effect.deviceAddress != UNSET && effect.endPoint != UNSET
           && effect.clusterID != UNSET;
}

} // namespace

EditEffectView::EditEffectView(const Action &wizard, const std::optional<Effect> &effect)
    : WizardItemEditor("Effect", wizard,
                       {.screen = &Inclusion::effect,
                        .states = [this](ExtendedDevice &device) { return device.getEffectStates(m_opened); },
                        .apply = [this](const DeviceState &state) { applyState(state); },
                        .viewState = Tmpl_ComponentTemplate::EFFECT_STATE})
    , m_opened(effect ? *effect : newEffect(wizard))
{
    // Set before connecting, so that filling in the stored delay does not announce a change.
    m_delay.setOffset(m_opened.delayTime);
    connect(&m_delay, &OffsetPicker::changed, this, &EditEffectView::delayChanged);
}

QString EditEffectView::delayText() const
{
    const quint32 seconds = m_delay.getTimeSpan();
    return seconds == 0 ? "No delay" : ConditionTimeHelper::offsetTimeToString(seconds);
}

bool EditEffectView::isChanged() const
{
    // The delay is compared by value: changing it and then restoring it counts as no change.
    return isRenamedOrRepointed() || m_delay.getTimeSpan() != m_opened.delayTime;
}

void EditEffectView::save()
{
    const auto edited = [this] {
        Effect effect = editEffect();
        effect.effectName = name()->text();
        return effect;
    };
    // Name, target and connection are checked in that order, and only the first failure is told.
    const Effect effect = edited();
    if (!Validator::validateName(effect.effectName)) {
        MessagePopup::show("Data mising", "You must write a name for this effect");
    } else if (!hasTarget(effect)) {
        MessagePopup::show("Data mising", "You must select a device and an action for this effect");
    } else if (SaveChecks::isConnected()) {
        saveAndLeave<Effect>(effect, &Action::effectList, &Effect::effectID,
                             {"Action_AddEffect", "Action_SetEffectData"}, edited);
    }
}

void EditEffectView::opened()
{
    const bool stored = m_opened.effectID != UNSAVED_ID;
    showItem(m_opened.effectName, stored ? std::optional(m_opened.deviceAddress) : std::nullopt);
}

void EditEffectView::applyState(const DeviceState &state) const
{
    const quint32 address = m_picker.device()->deviceAddress;
    // The opened effect seeds only its own device; another gets a blank one with its address. The
    // first argument is the condition, which an effect doesn't have.
    state.component->setInitialData(std::nullopt,
                                    address == m_opened.deviceAddress ? m_opened : blankEffect(address));
    state.component->setData(state.data, state.vp_name);
}

Effect EditEffectView::editEffect() const
{
    Effect effect = m_opened;
    // An untouched picker keeps the opened target, provided there is one. Otherwise the picker
    // decides, and without a state the blank effect makes save() ask for a device.
    if (!m_picker.isUntouched() || !hasTarget(m_opened)) {
        const DeviceState *state = m_picker.state();
        effect = state ? state->component->InnerEffect().value() : blankEffect(NO_DEVICE);
    }
    // The component's effect, or the blank one, replaced the whole struct, so the identity is put
    // back. Without the id a stored effect could be taken for a new one.
    effect.effectID = m_opened.effectID;
    effect.effectName = m_opened.effectName;
    effect.effectEnable = m_opened.effectEnable;
    effect.delayTime = m_delay.getTimeSpan();
    return effect;
}
