#include "shared/processors/irrigation/Pluvix16ValueProcessor.h"

#include "shared/processors/Zcl.h"

#include <algorithm>

using namespace irrigation;

namespace {

enum PluvixCommand : quint8 {
    ZONE_OFF = 0x10,
    ZONE_ON = 0x11,
    GET_STATUS = 0x14,
    GET_PROGRAM = 0x16,
    SET_PROGRAM = 0x19,
    SET_TIMERS = 0x1C,
    GET_TIMERS = 0x1D,
    SET_PUMPS = 0x1E,
    GET_PUMPS = 0x1F,

    PROGRAM_REPLY = 0x30,
    STATUS_REPLY = 0x31,
    TIMERS_REPLY = 0x32,
    PUMPS_REPLY = 0x33,
};

constexpr zcl::Attribute RUNNING_PROGRAM{0x0101, zcl::UINT8};
constexpr zcl::Attribute RELAY_PATTERN{0x0102, zcl::UINT32};
constexpr zcl::Attribute BUDGET{0x0106, zcl::UINT8};

constexpr quint8 PROGRAM_BITS = 0x0F;
constexpr quint8 REMAINING_SET = 5;
constexpr quint8 ZONES_IN_SET = 16;

constexpr int UNITS_PER_SECOND = 5;
constexpr int UNITS_PER_MINUTE = 60 * UNITS_PER_SECOND;
constexpr int MAX_MINUTES = 0xFFFF / UNITS_PER_MINUTE;

constexpr auto PERCENT_ENTRY = "_percent";
constexpr int FULL_BUDGET = 100;

} // namespace

Pluvix16ValueProcessor::Pluvix16ValueProcessor(ProcessorModel model, ProcessorHost &component)
    : IrrigationProcessor(std::move(model), component)
{
    state().percent = held<int>(recall(PERCENT_ENTRY)).value_or(FULL_BUDGET);
    if (const auto mask = held<quint32>(recall(PUMP_ENTRY))) {
        m_pumpConfiguration = *mask;
        takePumpMask(*mask);
    }
}

Command Pluvix16ValueProcessor::inOwnForm(const Command &command) const
{
    return ParentComponent().ManufSpec() ? command.manufacturerSpecific() : command;
}

Command Pluvix16ValueProcessor::command(quint8 id, Bytes payload) const
{
    return inOwnForm(zcl::command(id, std::move(payload)));
}

Command Pluvix16ValueProcessor::statusRead() const
{
    return command(GET_STATUS);
}

Command Pluvix16ValueProcessor::timersRead(quint8 set) const
{
    return command(GET_TIMERS, {set});
}

Command Pluvix16ValueProcessor::timersWrite(quint8 set, const QList<int> &minutes) const
{
    Bytes payload{set, ZONES_IN_SET};
    for (const int runTime : minutes)
        payload += bigEndian(std::clamp(runTime, 0, MAX_MINUTES) * UNITS_PER_MINUTE, 2);
    return command(SET_TIMERS, payload);
}

Command Pluvix16ValueProcessor::programCommand(IrrigationSwitch program) const
{
    return command(SET_PROGRAM, {quint8(program.enable ? program.id : 0)});
}

Command Pluvix16ValueProcessor::zoneCommand(IrrigationSwitch zone) const
{
    return command(zone.enable ? ZONE_ON : ZONE_OFF, {quint8(zone.id)});
}

std::optional<Command> Pluvix16ValueProcessor::budgetCommand(int percent) const
{
    return inOwnForm(zcl::write({{BUDGET, toByte(percent)}}, FrameMode::GENERAL));
}

void Pluvix16ValueProcessor::refreshSettings()
{
    if (!recall(PERCENT_ENTRY).isValid())
        sendRead(*ownRead(PERCENT));
    if (!recall(PUMP_ENTRY).isValid())
        sendRead(command(GET_PUMPS));
}

std::optional<Command> Pluvix16ValueProcessor::ownRead(const QString &context)
{
    if (context == PROGRAM)
        return command(GET_PROGRAM);
    if (context == TIMER)
        return timersRead(REMAINING_SET);
    if (context == PUMP)
        return command(GET_PUMPS);
    if (context == PERCENT)
        return inOwnForm(zcl::read({BUDGET.id}, FrameMode::GENERAL));
    return std::nullopt;
}

std::optional<Command> Pluvix16ValueProcessor::ownChange(const ControlValue &value)
{
    if (const auto percent = value.integer(); percent && value.context == PERCENT) {
        state().percent = toByte(*percent);
        m_percentArrived = false;
        forget(PERCENT_ENTRY);
        return budgetCommand(*percent);
    }

    const auto pump = held<IrrigationSwitch>(value.value);
    if (value.context != PUMP_CONTROL || !pump || !isZone(pump->id))
        return std::nullopt;
    const quint32 bit = 1u << (pump->id - 1);
    m_pumpConfiguration = pump->enable ? m_pumpConfiguration | bit : m_pumpConfiguration & ~bit;
    forget(PUMP_ENTRY);
    return command(SET_PUMPS, bigEndian(m_pumpConfiguration, 4));
}

void Pluvix16ValueProcessor::switchingProgram(IrrigationSwitch program)
{
    m_programArrived = false;
    if (program.enable) {
        send(programCommand({}));
        m_secondsLeft = 0;
    } else {
        stopTimers();
        m_timerRunning = false;
    }
}

void Pluvix16ValueProcessor::switchingZone(IrrigationSwitch zone)
{
    stopTimers();
    if (!zone.enable)
        state().zonesOn.clear();
}

bool Pluvix16ValueProcessor::carriesState(const ClusterObject &frame) const
{
    const PayloadReader payload = PayloadReader::of(frame);
    return frame.cmdID == STATUS_REPLY ? payload.size() >= 4 : zcl::find(frame, RELAY_PATTERN).has_value();
}

void Pluvix16ValueProcessor::decode(const ClusterObject &frame)
{
    const PayloadReader payload = PayloadReader::of(frame);
    if (frame.cmdID == STATUS_REPLY) {
        takeStatus(payload);
    } else if (frame.cmdID == zcl::REPORT) {
        takeReport(payload);
    } else if (frame.cmdID == TIMERS_REPLY) {
        takeTimerSet(payload);
    } else if (frame.cmdID == PROGRAM_REPLY && payload.size() > 0 && !state().zonesOn.isEmpty()) {
        state().program = *payload.byte(0) & PROGRAM_BITS;
        m_programArrived = true;
    } else if (frame.cmdID == PUMPS_REPLY && payload.size() == 4) {
        m_pumpConfiguration = quint32(*payload.unsignedAt(0, 4));
        takePumpMask(m_pumpConfiguration);
        state().pump_configuration = m_pumpConfiguration;
        remember(PUMP_ENTRY, m_pumpConfiguration, SETTINGS_LIFETIME);
    } else if (frame.cmdID == zcl::READ_REPLY && payload.size() == 5) {
        takeBudget(*payload.byte(4));
    }
}

// The running program is taken only while a zone runs: asked otherwise, its answer would be dropped, and
// every processor of the controller that hears the status would ask once more.
void Pluvix16ValueProcessor::takeStatus(const PayloadReader &payload)
{
    if (const auto pattern = payload.unsignedAt(0, 4)) {
        m_relayPattern = quint32(*pattern);
        if (!m_programArrived && !zonesIn(m_relayPattern).isEmpty())
            sendRead(command(GET_PROGRAM));
    }
    showZones();
}

void Pluvix16ValueProcessor::takeReport(const PayloadReader &payload)
{
    // The bytes of a pattern may look like the head of a record, so they are stepped over.
    for (qsizetype index = 0; index < payload.size(); ++index) {
        const auto pattern = payload.unsignedAt(index + 3, 4);
        const auto program = payload.byte(index + 3);
        if (pattern && payload.matches(index, RELAY_PATTERN.reportHead())) {
            m_relayPattern = quint32(*pattern);
            index += 6;
        } else if (program && payload.matches(index, RUNNING_PROGRAM.reportHead())) {
            state().program = *program & PROGRAM_BITS;
        }
    }
    sendRead(timersRead(REMAINING_SET));
    showZones();
}

// [set, count, two bytes for each zone]
void Pluvix16ValueProcessor::takeTimerSet(const PayloadReader &payload)
{
    const auto runTime = [&payload](int zone) { return payload.unsignedAt(2 * zone, 2); };
    if (payload.byte(0) == state().selected_program) {
        // A set cut short is not taken: the timers page shows and writes one run time for every zone.
        QList<int> minutes;
        for (int zone = 1; isZone(zone) && runTime(zone); ++zone)
            minutes.append(int(*runTime(zone) / UNITS_PER_MINUTE));
        if (minutes.size() == zonesCount())
            takeTimers(minutes);
    } else if (payload.byte(0) == REMAINING_SET && !state().zonesOn.isEmpty()) {
        describeZones();
        for (const int zone : std::as_const(state().zonesOn)) {
            if (runTime(zone) > 0) {
                m_secondsLeft = int(*runTime(zone) / UNITS_PER_SECOND);
                m_timerRunning = true;
                startCountdown();
            }
        }
    }
}

void Pluvix16ValueProcessor::takeBudget(int percent)
{
    state().percent = percent;
    if (!std::exchange(m_percentArrived, true))
        remember(PERCENT_ENTRY, percent, SETTINGS_LIFETIME);
}

void Pluvix16ValueProcessor::showZones()
{
    state().zonesOn = zonesIn(m_relayPattern);
    if (m_relayPattern == 0) {
        state().value = ALL_OFF;
        state().program = -1;
        m_programArrived = false;
        m_timerRunning = false;
        stopTimers();
        clearCountdownTexts();
        return;
    }

    describeZones();
    if (!state().zonesOn.isEmpty()) {
        sendRead(timersRead(REMAINING_SET));
        m_timerRunning = true;
        startPoll();
    }
}

void Pluvix16ValueProcessor::describeZones()
{
    QStringList numbers;
    for (const int zone : std::as_const(state().zonesOn))
        numbers.append(QString::number(zone));
    state().value = (numbers.size() > 1 ? "Active zones:" : "Active zone:") + numbers.join(u',');
}

void Pluvix16ValueProcessor::update()
{
    if (m_timerRunning) {
        startPoll();
        startCountdown();
    }
}

void Pluvix16ValueProcessor::startPoll()
{
    if (!m_poll.isActive())
        m_poll.startRepeating(POLL_PERIOD, [this] { sendRead(*readCommand({})); });
}

void Pluvix16ValueProcessor::startCountdown()
{
    if (!m_countdown.isActive())
        m_countdown.startRepeating(1s, [this] { countDown(); });
}

void Pluvix16ValueProcessor::stopTimers()
{
    m_poll.stop();
    m_countdown.stop();
}

void Pluvix16ValueProcessor::countDown()
{
    // A whole minute is never shown: 3:01 is followed by 2:59.
    m_secondsLeft = std::max(0, m_secondsLeft - (m_secondsLeft % 60 == 1 ? 2 : 1));
    if (m_secondsLeft == 0) {
        sendRead(command(GET_PROGRAM));
        state().value = ALL_OFF;
        stopTimers();
        clearCountdownTexts();
    } else {
        setDescription2(QString("%1:%2").arg(m_secondsLeft / 60).arg(m_secondsLeft % 60, 2, 10, QChar(u'0')));
        setDescription3(state().program > 0 ? QString("P%1").arg(state().program) : QString());
    }
    setDescription(state().value);
    if (DispatchEnableTimer)
        ParentComponent().updateDescriptions();
}

RecordState Pluvix16ValueProcessor::getStateFromEffect(const Effect &effect) const
{
    Bytes arguments = effect.methodArgs;
    const Bytes code = manufacturerCode();
    if (ParentComponent().ManufSpec() && PayloadReader(arguments).startsWith(code))
        arguments.remove(0, code.size());

    if (effect.commandID == SET_PROGRAM)
        return switchState(effect, PROGRAM, {arguments.value(0), true});
    if ((effect.commandID == ZONE_ON || effect.commandID == ZONE_OFF) && !arguments.isEmpty())
        return switchState(effect, ZONE, {arguments[0], effect.commandID == ZONE_ON});
    if (effect.commandID != zcl::WRITE_ATTRIBUTES || arguments.size() != 5)
        return {};
    return {.active = ValueProcessor::getStateFromEffect(effect).active,
            .value = int(arguments.last()),
            .context = TIMER};
}
