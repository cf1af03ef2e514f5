/*
 * Shows a wizard's effects as rows and turns what is done to a row into a request to the gateway.
 * fill() copies the rows from the wizard; switching changes the row at once, while removal leaves
 * it until the wizard itself lacks the effect.
 */
#include "ui/views/actions/effects/EffectList.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/views/actions/Wizards.h"
#include "ui/views/actions/effects/EditEffectView.h"

namespace {

constexpr Milliseconds RELOAD_AFTER_SWITCH = 1500ms;

} // namespace

EffectList::EffectList(View &editor, const Action &wizard)
    : WizardItemList(editor, "Effect", wizard)
    , m_rows{{"effectId", &Effect::effectID},
             {"name", &Effect::effectName},
             {"summary", [](const Effect &effect) { return wizards::effectSummary(effect).value_or(""); }},
             {"switchedOn", &Effect::effectEnable}}
{}

void EffectList::fill()
{
    m_rows.setRows(m_wizard.effectList);
    setEnabled(true);
}

void EffectList::edit(int index)
{
    // An index without a row gives null and is ignored.
    if (const Effect *effect = m_rows.at(index))
        Quenlith::Instance().pushContentView<EditEffectView>(m_wizard, *effect);
}

void EffectList::remove(int index)
{
    if (const Effect *effect = m_rows.at(index)) {
        CommunicationsController::Instance().remove(*effect, m_wizard);
        // True while the effect is still in the wizard. The id is captured by value, as the row
        // pointer may not outlive a refill.
        awaitRemoval([id = effect->effectID](const Action &wizard) {
            return std::ranges::count(wizard.effectList, id, &Effect::effectID) > 0;
        });
    }
}

void EffectList::switchEffect(int index, bool active)
{
    if (!m_rows.at(index))
        return;
    // The switch has moved by itself: its row follows, until the wizard is shown again.
    m_rows.update(index, [active](Effect &effect) { effect.effectEnable = active; });
    // Read after the update, so that it carries the new switch position to the gateway.
    const Effect effect = *m_rows.at(index);
    const QString change = active ? "on" : "off";
    sendCommand(
        {"Action_EnableDisableEffect"}, QString("Switching %1 %2...").arg(effect.effectName, change),
        QString("The effect %1 could not be switched %2, please try again.").arg(effect.effectName, change),
        [&] { CommunicationsController::Instance().changeEffectState(effect, m_wizard); },
        RELOAD_AFTER_SWITCH);
}
