#include "ui/views/actions/effects/EffectList.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/views/actions/Wizards.h"
#include "ui/views/actions/effects/EditEffectView.h"

namespace {

constexpr Milliseconds RELOAD_AFTER_SWITCH = 1500ms;

} // namespace

EffectList::EffectList(const Action &wizard)
    : WizardItemList("Effect", wizard)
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
    if (const Effect *effect = m_rows.at(index))
        Quenlith::Instance().pushContentView<EditEffectView>(m_wizard, *effect);
}

void EffectList::remove(int index)
{
    if (const Effect *effect = m_rows.at(index)) {
        CommunicationsController::Instance().remove(*effect, m_wizard);
        awaitRemoval([id = effect->effectID](const Action &wizard) {
            return std::ranges::count(wizard.effectList, id, &Effect::effectID) > 0;
        });
    }
}

void EffectList::switchEffect(int index, bool active)
{
    m_rows.update(index, [&](Effect &effect) {
        effect.effectEnable = active;
        CommunicationsController::Instance().changeEffectState(effect, m_wizard);
        awaitChange(RELOAD_AFTER_SWITCH);
    });
}
