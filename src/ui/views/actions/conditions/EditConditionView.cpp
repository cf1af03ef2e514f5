/*
 * Edits a working copy of one condition and sends it only on save. The time control's changes go
 * into the copy through onTimeTypeChange(), and whatever affects the day or hour ends in
 * assignLifeTimeToCondition(), which recomputes startTime. The device choice is not written to the
 * copy: it stays in the picker until editCondition() joins the two. The name likewise stays in its
 * own control until save(). Every change that the page shows is announced by the one signal
 * changed().
 */
#include "ui/views/actions/conditions/EditConditionView.h"

#include "shared/ConditionTimeHelper.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "shared/extended/ServerSettings.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/SaveChecks.h"
#include "ui/views/actions/Wizards.h"
#include "utils/Validator.h"

namespace {

using enum ConditionTimeHelper::TimeType;
using enum ConditionTimeHelper::RepeatSet;

constexpr quint32 WHOLE_WEEK = 127;
// In seconds: an offset of 59 is refused and 60 passes.
constexpr quint32 SHORTEST_PERIOD = 60;

quint32 wireTime(const QDateTime &moment)
{
    // Clamped before the cast, as a moment before 1970 would otherwise wrap round to a date far in
    // the future.
    return quint32(std::clamp<qint64>(moment.toSecsSinceEpoch(), 0, std::numeric_limits<quint32>::max()));
}

Condition newCondition(const Action &wizard)
{
    // One past the highest order in use, not the number of conditions: orders 0, 1 and 4 give 5. A
    // wizard without conditions gives 0.
    quint32 nextOrder = 0;
    for (const Condition &other : wizard.conditionList)
        nextOrder = std::max(nextOrder, other.conditionOrder + 1);
    return {.conditionID = UNSAVED_ID,
            .conditionOrder = nextOrder,
            .conditionName = wizards::newConditionName(wizard),
            .deviceAddress = NO_DEVICE,
            .conditionDaysSet = NONE_REPEAT_DAY,
            .startTime = wireTime(Clock::now()),
            .conditionDays = WHOLE_WEEK,
            .active = true};
}

// Copies just the fields that say what is tested on which device. Id, name, order, days and times
// of `condition` stay as they are.
void takeDevicePart(Condition &condition, const Condition &from, Condition::Type type)
{
    condition.conditionType = type;
    condition.deviceAddress = from.deviceAddress;
    condition.endPoint = from.endPoint;
    condition.clusterID = from.clusterID;
    condition.attributeID = from.attributeID;
    condition.attributesValue = from.attributesValue;
    condition.operator_ = from.operator_;
}

void resetDevice(Condition &condition)
{
    // The temporary has defaults in every field but these two. The operator is handed back to
    // itself, or takeDevicePart() would overwrite it with the default.
    takeDevicePart(condition, {.deviceAddress = NO_DEVICE, .operator_ = condition.operator_},
                   Condition::TIME);
}

struct Objection
{
    const char *title;
    const char *message;
};

// Returns the first objection only, or nothing if the condition may be saved. The offset counts
// just for interval and window types, so a short one does not hold up the others.
std::optional<Objection> objectionTo(const Condition &condition)
{
    const bool tooShort = condition.offsetTime < SHORTEST_PERIOD;
    if (!Validator::validateName(condition.conditionName))
        return {{"Data mising", "You must write a name for this condition;"}};
    if (condition.attributesType == INTERVAL_TIME_TYPE && tooShort)
        return {{"Interval condition", "Minimum Interval Time allowed is 1 min"}};
    if (condition.attributesType == WINDOW_TIME_TYPE && tooShort)
        return {{"Interval condition", "Minimum Window Duration Time allowed is 1 min"}};
    if (condition.attributesType == ANYTIME_TIME_TYPE && condition.deviceAddress == NO_DEVICE)
        return {{"Device Status condition", "A Device must be selected for Device Status Condition"}};
    return std::nullopt;
}

} // namespace

// The lambdas read m_condition, which is built after the base class, so the base constructor may
// store them but not call them. In the header m_condition must stay declared before m_timeType,
// and m_startDate before m_dateSpinner, because each second one is initialised from the first.
EditConditionView::EditConditionView(const Action &wizard, const std::optional<Condition> &condition)
    : WizardItemEditor(
        "Condition", wizard,
        {.screen = &Inclusion::condition,
         .states =
             [this](ExtendedDevice &device) { return device.getConditionStates(m_condition.original()); },
         .apply = [this](const DeviceState &state) { applyState(state); },
         .viewState = Tmpl_ComponentTemplate::CONDITION_STATE,
         .optional = true})
    , m_condition(condition ? *condition : newCondition(wizard))
    , m_startDate(QDateTime::fromSecsSinceEpoch(m_condition->startTime).date())
{
    connect(&m_timeType, &TimeType::change, this, &EditConditionView::onTimeTypeChange);
    connect(&m_dateSpinner, &DateSpinner::changed, this, &EditConditionView::calcStartDate);
    connect(&m_picker, &DeviceStatePicker::changed, this, &EditConditionView::changed);
}

// Defined here, where ServerSettings is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
EditConditionView::~EditConditionView() = default;

void EditConditionView::chooseKind(TimeType::State kind)
{
    // "Fixed" covers three states of the control, so the last fixed choice decides which of them
    // is set.
    if (kind == TimeType::Fixed)
        showTimeState();
    else
        m_timeType.setState(kind);
}

void EditConditionView::chooseFixed(FixedChoice choice)
{
    m_fixedChoice = choice;
    showTimeState();
}

QString EditConditionView::sunTime() const
{
    if (!m_serverSettings || !m_timeType.isSunState())
        return {};
    const auto moment =
        m_fixedChoice == AtSunrise ? m_serverSettings->SunriseTime() : m_serverSettings->SunsetTime();
    return moment ? ConditionTimeHelper::dateToString(moment->toSecsSinceEpoch(), false) : QString();
}

QString EditConditionView::note() const
{
    // Asks for the condition as it would be saved, not the working copy, so that the note goes
    // once a picked device state has changed the type.
    const quint32 type = editCondition().attributesType;
    if (type == SUNSET_TO_SUNRISE_TIME_TYPE)
        return "This condition holds from sunset to sunrise, unless you change its time.";
    if (type == SUNRISE_TO_SUNSET_TIME_TYPE)
        return "This condition holds from sunrise to sunset, unless you choose a time or a device.";
    return {};
}

EditConditionView::Repeat EditConditionView::repeat() const
{
    // The weekday mask counts only without an odd or even rule. A full mask of 127 is AllDays; any
    // other, even an empty one, is SomeDays.
    if (m_condition->conditionDaysSet == NONE_REPEAT_DAY)
        return chosenWeekdays() == WHOLE_WEEK ? AllDays : SomeDays;
    return m_condition->conditionDaysSet == EVEN_REPEAT_DAY ? EvenDays : OddDays;
}

QList<bool> EditConditionView::days() const
{
    // With an odd or even rule the mask is 0, so no weekday is shown as chosen.
    const auto chosen = ConditionTimeHelper::getDaysArray(chosenWeekdays());
    return QList<bool>(chosen.begin(), chosen.end());
}

QStringList EditConditionView::dayNames()
{
    return {ConditionTimeHelper::daysName.begin(), ConditionTimeHelper::daysName.end()};
}

QString EditConditionView::daysSummary() const
{
    return ConditionTimeHelper::daysRepeatSummary(*m_condition).trimmed();
}

void EditConditionView::chooseRepeat(Repeat repeat)
{
    if (repeat == AllDays) {
        m_condition->conditionDays = WHOLE_WEEK;
        m_condition->conditionDaysSet = NONE_REPEAT_DAY;
    } else {
        m_condition->conditionDaysSet = repeat == OddDays ? ODD_REPEAT_DAY : EVEN_REPEAT_DAY;
    }
    // The date on the spinner may break the new rule: with OddDays, the 4th moves to the 5th.
    calcStartDate();
}

void EditConditionView::toggleDay(int day)
{
    // Flips one bit: 127 with day 2 becomes 123. Coming from odd or even days the mask starts at
    // 0, so the tapped day becomes the only one. The old mask must be read before the next line
    // clears the rule.
    m_condition->conditionDays = chosenWeekdays() ^ (1U << day);
    m_condition->conditionDaysSet = NONE_REPEAT_DAY;
    emit changed();
}

QString EditConditionView::startDate() const
{
    return "Next: " + ConditionTimeHelper::dateToString(m_condition->startTime);
}

bool EditConditionView::isChanged() const
{
    // The working copy can't show a new name or another device, as neither is written to it, so
    // the base class is asked about those.
    return isRenamedOrRepointed() || m_condition.isChanged();
}

void EditConditionView::save()
{
    // A function, because saveAndLeave() takes it as well as the condition that was checked here.
    const auto edited = [this] {
        Condition condition = editCondition();
        condition.conditionName = name()->text();
        return condition;
    };
    const Condition condition = edited();
    // Input is judged before the connection, so a mistake is reported offline too.
    if (const auto objection = objectionTo(condition)) {
        MessagePopup::show(objection->title, objection->message);
        return;
    }
    if (!SaveChecks::isConnected())
        return;
    saveAndLeave<Condition>(condition, &Action::conditionList, &Condition::conditionID,
                            {"Action_AddCondition", "Action_SetConditionData"}, edited);
}

void EditConditionView::opened()
{
    // An address in a time condition means nothing, and is dropped.
    const bool testsDevice = m_condition->attributesType == ANYTIME_TIME_TYPE;
    const quint32 address = testsDevice ? m_condition->deviceAddress : NO_DEVICE;
    const bool stored = m_condition->conditionID != UNSAVED_ID;
    // A new condition passes no address at all, which differs from a stored time condition that
    // passes NO_DEVICE.
    showItem(m_condition->conditionName, stored ? std::optional(address) : std::nullopt);
    // m_fixedChoice starts as Defined. Without this a stored sunset condition would show "Fixed"
    // with the wrong choice, and its sun time would not be requested.
    if (m_timeType.isSunState())
        chooseFixed(m_timeType.state() == TimeType::Sunrise ? AtSunrise : AtSunset);
}

void EditConditionView::showTimeState()
{
    // Indexed by FixedChoice, so the order must match that enum: AtSunset is 2 and gives Sunset.
    constexpr TimeType::State STATES[] = {TimeType::Fixed, TimeType::Sunrise, TimeType::Sunset};
    m_timeType.setState(STATES[m_fixedChoice]);
    if (m_timeType.isSunState()) {
        // Made at the first sun choice and then kept, so the subscription is made once. The
        // request below is repeated each time.
        if (!m_serverSettings) {
            const quint32 coordinator = DeviceDescriptorManager::Instance().MainCoordinatorDeviceAddress();
            m_serverSettings = std::make_unique<ServerSettings>(coordinator);
            m_serverSettings->subscribe(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, this,
                                        &EditConditionView::changed);
        }
        m_serverSettings->getInitialState(true, ServerSettings::TIME_SETTINGS);
    }
    emit changed();
}

void EditConditionView::onTimeTypeChange()
{
    // The control works on a condition of its own, from which only the type and offset are taken
    // over. The start time is worked out again from its time of day.
    m_condition->attributesType = m_timeType.condition().attributesType;
    m_condition->offsetTime = m_timeType.condition().offsetTime;
    assignLifeTimeToCondition();
}

void EditConditionView::calcStartDate()
{
    // Only the odd and even rules can refuse a date. With EvenDays the 31st moves to the 1st,
    // which is odd too, and stops at the 2nd.
    const auto fits = [this](QDate date) { return repeat() != (date.day() % 2 == 0 ? OddDays : EvenDays); };
    // Starts from the spinner's date, not from the last result, so that a date moved by one rule
    // does not carry over to the next.
    m_startDate = m_dateSpinner.date();
    while (!fits(m_startDate))
        m_startDate = m_startDate.addDays(1);
    assignLifeTimeToCondition();
}

void EditConditionView::assignLifeTimeToCondition()
{
    const QTime portion = m_timeType.start_time_portion();
    // Drops the seconds: 07:30:45 becomes 07:30:00.
    const QTime time(portion.hour(), portion.minute());
    // If clocks go from 2 to 3 and 02:30 gives no valid moment, 150 minutes are counted from the
    // start of the day instead, which is 03:30.
    QDateTime start(m_startDate, time);
    // The hour that is skipped when summer time begins.
    if (!start.isValid())
        start = m_startDate.startOfDay().addMSecs(time.msecsSinceStartOfDay());
    m_condition->startTime = wireTime(start);
    emit changed();
}

quint32 EditConditionView::chosenWeekdays() const
{
    return m_condition->conditionDaysSet == NONE_REPEAT_DAY ? m_condition->conditionDays & WHOLE_WEEK : 0;
}

void EditConditionView::applyState(const DeviceState &state) const
{
    Condition seed = m_condition.original();
    // The stored values seed only the device they were made for. Another device starts from a
    // blank condition, or it would inherit an endpoint and value that belong to the first. A
    // device must be picked before this runs.
    if (const quint32 address = m_picker.device()->deviceAddress; address != seed.deviceAddress)
        seed = {.deviceAddress = address, .clusterID = UNSET, .active = true};
    // A state that compares sets its operator. Any other must not inherit one: "is on" is never "greater".
    if (!state.active)
        seed.operator_ = Condition::EQUAL;
    state.component->setInitialData(seed);
    state.component->setData(state.data, state.vp_name);
}

Condition EditConditionView::editCondition() const
{
    Condition condition = *m_condition;
    const bool showsDevice = m_timeType.state() == TimeType::Anytime;
    // An untouched picker returns the device part exactly as it was opened, without a round trip
    // through a component.
    if (showsDevice && m_picker.isUntouched())
        return condition;

    // The component supplies the device fields alone; days, times and id come from the working
    // copy.
    if (const DeviceState *state = m_picker.state(); showsDevice && state) {
        takeDevicePart(condition, state->component->InnerCondition().value(), Condition::DEVICE_STATE);
        condition.attributesType = ANYTIME_TIME_TYPE;
    } else {
        // Also reached when the picker was touched but has no state. The device is then cleared,
        // so a device status condition is refused by objectionTo() rather than saved with the old
        // device.
        resetDevice(condition);
    }
    return condition;
}
