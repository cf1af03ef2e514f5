#include "shared/processors/irrigation/IrrigationProcessor.h"

#include "shared/controllers/CacheManager.h"
#include "shared/controllers/PersistenceController.h"

#include <utility>

using namespace irrigation;

namespace {

constexpr auto TIMERS_ENTRY = "_zone_timers";
constexpr int DEFAULT_EFFECT_PERCENT = 50;
constexpr int MASK_BITS = 32;

struct TimerSet
{
    int set = 0;
    QList<int> minutes;
};

bool isProgram(int program)
{
    return program >= 1 && program <= PROGRAM_COUNT;
}

ControlValue switchValue(const char *context, IrrigationSwitch target)
{
    return {.value = QVariant::fromValue(target), .context = context};
}

} // namespace

// The cache outlives a processor, and what is fresh there won't be asked for again.
IrrigationProcessor::IrrigationProcessor(ProcessorModel model, ProcessorHost &component)
    : ValueProcessor(std::move(model), component)
{
    if (const auto timers = held<TimerSet>(recall(TIMERS_ENTRY))) {
        m_state.selected_program = timers->set;
        m_state.timers = timers->minutes;
    }
}

QVariant IrrigationProcessor::processClusterResponse(const ClusterObject &frame)
{
    m_state.new_val = false;
    m_state.pump_configuration.reset();
    decode(frame);
    setDescription(m_state.value);
    return QVariant::fromValue(m_state);
}

std::optional<Command> IrrigationProcessor::readCommand(const ReadRequest &request)
{
    if (request.context == ZONE_TIMERS)
        return selectTimers(request.argument);
    if (!request.context.isEmpty())
        return ownRead(request.context);

    refreshSettings();
    if (!recall(TIMERS_ENTRY).isValid())
        sendRead(timersRead(m_state.selected_program));
    return statusRead();
}

std::optional<Command> IrrigationProcessor::changeCommand(const ControlValue &value)
{
    const auto target = held<IrrigationSwitch>(value.value).value_or(IrrigationSwitch());
    if (value.context == PROGRAM && isProgram(target.id)) {
        m_state.zonesOn.clear();
        forget(PUMP_ENTRY);
        switchingProgram(target);
        return programCommand(target);
    }
    if (value.context == ZONE && isZone(target.id)) {
        clearCountdownTexts();
        switchingZone(target);
        return zoneCommand(target);
    }
    if (value.context == ZONE_TIMERS)
        return writeTimers(held<QList<int>>(value.value).value_or(QList<int>()));
    return ownChange(value);
}

Command IrrigationProcessor::selectTimers(const QVariant &set)
{
    const int wanted = held<int>(set).value_or(-1);
    if ((wanted == 0 || isProgram(wanted)) && std::exchange(m_state.selected_program, wanted) != wanted)
        m_state.timers.clear();
    forget(TIMERS_ENTRY);
    return timersRead(m_state.selected_program);
}

std::optional<Command> IrrigationProcessor::writeTimers(const QList<int> &minutes)
{
    if (minutes.isEmpty())
        return std::nullopt;
    m_state.timers = minutes;
    forget(TIMERS_ENTRY);
    return timersWrite(m_state.selected_program, minutes);
}

std::optional<Command> IrrigationProcessor::budgetCommand(int) const
{
    return std::nullopt;
}

std::optional<Effect> IrrigationProcessor::updateEffect(const ControlValue &value, Effect effect) const
{
    const auto target = held<IrrigationSwitch>(value.value).value_or(IrrigationSwitch{1, true});
    std::optional<Command> command;
    if (value.context == TIMER)
        command = budgetCommand(value.integer().value_or(DEFAULT_EFFECT_PERCENT));
    else if (value.context == ZONE && isZone(target.id))
        command = zoneCommand({target.id, true});
    else if (value.context == PROGRAM || value.context.isEmpty())
        command = programCommand(isProgram(target.id) ? target : IrrigationSwitch());

    if (!command)
        return std::nullopt;
    bind(effect, *command);
    return effect;
}

RecordState IrrigationProcessor::switchState(const Effect &effect, const char *context,
                                             IrrigationSwitch target) const
{
    if (QLatin1String(context) == QLatin1String(PROGRAM) && !(target.enable && isProgram(target.id)))
        target = {};
    return {.active = ValueProcessor::getStateFromEffect(effect).active,
            .value = QVariant::fromValue(target),
            .context = context};
}

StateEntries IrrigationProcessor::getEffectStates(const Effect &effect) const
{
    const RecordState stored = getStateFromEffect(effect);
    const auto storedTarget = stored.value.value<IrrigationSwitch>();

    StateEntries entries;
    const auto offer = [&](const QString &name, const char *context, IrrigationSwitch target) {
        entries.append({.name = name,
                        .data = switchValue(context, target),
                        .active = stored.active && stored.context == context && storedTarget.id == target.id,
                        .exclude_vp_name = true});
    };

    for (int program = 1; program <= PROGRAM_COUNT; ++program)
        offer(QString("Run program %1").arg(program), PROGRAM, {program, true});
    offer("Turn Off All Programs", PROGRAM, {});

    if (budgetCommand(0)) {
        const bool setsBudget = stored.context == TIMER;
        entries.append({.name = "Change timer to",
                        .data = {.value = setsBudget ? stored.value : 0, .context = TIMER},
                        .component = true,
                        .active = stored.active && setsBudget,
                        .exclude_vp_name = true});
    }

    const QString key = zoneNamesKey(ParentComponent().deviceFacts().deviceAddress);
    const QStringList names = PersistenceController::Instance().load(key).toStringList();
    for (int zone = 1; zone <= zonesCount(); ++zone)
        offer("Turn On " + names.value(zone - 1, QString("Zone %1").arg(zone)), ZONE, {zone, true});
    return entries;
}

Summary IrrigationProcessor::getEffectSummary(const Effect &effect) const
{
    const RecordState stored = getStateFromEffect(effect);
    const auto [id, enable] = stored.value.value<IrrigationSwitch>();
    QString text;
    if (stored.context == PROGRAM)
        text = enable ? QString("Run Program %1 in").arg(id) : "Turn Off All Programs of";
    else if (stored.context == ZONE)
        text = QString("Turn %1 Zone %2 of").arg(enable ? "On" : "Off").arg(id);
    else if (stored.context == TIMER)
        text = "Change Timer to " + stored.value.toString() + "% of";
    return {text, stored.active};
}

int IrrigationProcessor::zonesCount() const
{
    return std::min(countIn(ParentComponent().deviceFacts().CustomData, "zones_count"), MASK_BITS);
}

QList<int> IrrigationProcessor::zonesIn(quint32 mask) const
{
    QList<int> zones;
    for (int zone = 1, count = zonesCount(); zone <= count; ++zone) {
        if (mask >> (zone - 1) & 1)
            zones.append(zone);
    }
    return zones;
}

void IrrigationProcessor::takePumpMask(quint32 mask)
{
    m_state.pump_zones.fill(false, zonesCount());
    for (const int zone : zonesIn(mask))
        m_state.pump_zones[zone - 1] = true;
}

void IrrigationProcessor::takeTimers(const QList<int> &minutes)
{
    m_state.timers = minutes;
    m_state.new_val = true;
    remember(TIMERS_ENTRY, QVariant::fromValue(TimerSet{m_state.selected_program, minutes}),
             SETTINGS_LIFETIME);
}

void IrrigationProcessor::clearCountdownTexts()
{
    setDescription2({});
    setDescription3({});
}

void IrrigationProcessor::remember(const char *entry, const QVariant &value,
                                   std::chrono::seconds lifetime) const
{
    CacheManager::Instance().saveObject(value, cacheKey(entry), lifetime);
}

void IrrigationProcessor::forget(const char *entry) const
{
    CacheManager::Instance().clearCache(cacheKey(entry));
}

QVariant IrrigationProcessor::recall(const char *entry) const
{
    const auto &cache = CacheManager::Instance();
    const QString key = cacheKey(entry);
    return cache.oldObject(key) ? QVariant() : cache.retriveObject(key);
}

QString IrrigationProcessor::cacheKey(const char *entry) const
{
    return QString::number(ParentComponent().deviceFacts().deviceAddress) + entry;
}
