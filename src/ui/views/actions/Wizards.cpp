/*
 * Builds the texts that the wizard screens show: summaries of conditions and effects, and default
 * names for new records. A default name takes the highest number found behind its prefix in the
 * existing names and adds one, so gaps are not filled and an empty list gives 1.
 */
#include "ui/views/actions/Wizards.h"

#include "platform/Numbers.h"
#include "shared/ConditionTimeHelper.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/DeviceDescriptorManager.h"

#include <cmath>

namespace {

enum class Negative { Wraps, CountsZero };

// The prefix may stand anywhere in the name. A name without it, or with no whole number behind it,
// counts as 0 and so never raises the highest.
quint32 numberAfter(const QString &prefix, const QString &name, Negative negative)
{
    const qsizetype start = name.indexOf(prefix);
    const double number = start < 0 ? 0 : wholeNumber(name.mid(start + prefix.size())).value_or(0);
    if (number < 0 && negative == Negative::CountsZero)
        return 0;
    // The detour through qint64 gives negatives a defined result: with Wraps, -1 becomes
    // 4294967295, while 4294967298 becomes 2.
    return quint32(qint64(std::fmod(number, 0x1p32)));
}

template<typename Record>
QString nextName(const QString &prefix, const QList<Record> &records, QString Record::*name,
                 Negative negative)
{
    // Wider than the numbers compared, so that one above 4294967295 is 4294967296 and not 0.
    qint64 highest = 0;
    for (const Record &record : records)
        highest = std::max<qint64>(highest, numberAfter(prefix, record.*name, negative));
    return prefix + QString::number(highest + 1);
}

} // namespace

bool wizards::readsSingleItems()
{
    return CommunicationsController::Instance().IsFeaturePresent("get_single_item");
}

// The sentences are joined from fragments that bring blanks of their own.
QString wizards::conditionSummary(const Condition &condition)
{
    return ConditionTimeHelper::buildSummary(condition).simplified();
}

std::optional<QString> wizards::effectSummary(const Effect &effect)
{
    const auto device = DeviceDescriptorManager::Instance().extendDevice(
        CommunicationsController::Instance().getDevice(effect.deviceAddress));
    return device ? std::optional(device->getEffectSummary(effect).simplified()) : std::nullopt;
}

QString wizards::newWizardName(const QList<Action> &existing)
{
    return nextName("New Wizard_", existing, &Action::actionName, Negative::Wraps);
}

QString wizards::newConditionName(const Action &wizard)
{
    return nextName("New Condition_", wizard.conditionList, &Condition::conditionName, Negative::CountsZero);
}

QString wizards::newEffectName(const Action &wizard)
{
    return nextName("New Effect_", wizard.effectList, &Effect::effectName, Negative::CountsZero);
}
