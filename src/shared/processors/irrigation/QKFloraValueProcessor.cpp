#include "shared/processors/irrigation/QKFloraValueProcessor.h"

#include "shared/controllers/CacheManager.h"
#include "shared/processors/Insteon.h"

using namespace irrigation;

namespace {

enum FloraCommand : quint8 {
    VALVE_ON = 0x40,
    VALVE_OFF = 0x41,
    PROGRAM_ON = 0x42,
    PROGRAM_OFF = 0x43,
    CONTROL = 0x44,
    GET_TIMERS = 0x45,
    GET_CONFIGURATION = 0xF0,
    GET_METER_LOW = 0xF2,
    GET_METER_HIGH = 0xF3,
    RESET_METER_LOW = 0xF4,
    RESET_METER_HIGH = 0xF5,

    // In extended messages
    SET_TIMERS = 0x40,
    TIMERS_REPLY = 0x41,
};

/// The sub-commands of `CONTROL`.
struct Control
{
    const char *context;
    quint8 on;
    quint8 off;
};

constexpr quint8 GET_STATUS = 2;
constexpr Control CONTROLS[]{
    {INHIBIT, 4, 3},          {FAST_FORWARD, 5, 5}, {BACKWARD, 6, 6},          {PUMP_CONTROL, 7, 8},
    {VALVE_BROADCAST, 9, 10}, {RAIN, 11, 12},       {METER_BROADCAST, 13, 14},
};

enum StatusBits : quint8 {
    VALVE_RUNS = 0x80,
    PUMP_ENABLED = 0x40,
    PROGRAM_RUNS = 0x20,
    PROGRAM_NUMBER = 0x18,
    VALVE_NUMBER = 0x07,
};

enum ConfigurationBits : quint8 {
    VALVE_BROADCAST_BIT = 0x40,
    METER_BROADCAST_BIT = 0x20,
    RAIN_BIT = 0x10,
    INHIBITED_BIT = 0x08,
};

constexpr int VALVE_COUNT = 8;
constexpr int PUMP_VALVE = 8;
constexpr quint8 HOUSE_ADDRESS = 0x28;
constexpr auto METER_ENTRY = "_meter";

constexpr auto GALLONS = "Gallons: ";
constexpr auto RAIN_SENSOR_ON = "Rain sensor: ON";

/// The valve status in the acknowledgement of a command. A timer set cut short would look like that of
/// "valve off", but for its flags.
std::optional<quint8> acknowledgedStatus(const ClusterObject &frame)
{
    const auto message = insteon::Message::of(frame);
    if (frame.payload.size() > 3 || !message || message->isExtended())
        return std::nullopt;
    return insteon::answerTo({VALVE_ON, VALVE_OFF, PROGRAM_ON, PROGRAM_OFF, CONTROL}, frame);
}

} // namespace

Command QKFloraValueProcessor::statusRead() const
{
    return insteon::standard(CONTROL, GET_STATUS);
}

Command QKFloraValueProcessor::timersRead(quint8 set) const
{
    return insteon::standard(GET_TIMERS, set);
}

Command QKFloraValueProcessor::timersWrite(quint8 set, const QList<int> &minutes) const
{
    Bytes data;
    for (const int runTime : minutes.mid(0, VALVE_COUNT))
        data.append(toByte(runTime));
    return insteon::extended(SET_TIMERS, set, data);
}

Command QKFloraValueProcessor::programCommand(IrrigationSwitch program) const
{
    return insteon::standard(program.enable ? PROGRAM_ON : PROGRAM_OFF, toByte(program.id - 1));
}

Command QKFloraValueProcessor::zoneCommand(IrrigationSwitch zone) const
{
    return insteon::standard(zone.enable ? VALVE_ON : VALVE_OFF, toByte(zone.id - 1));
}

void QKFloraValueProcessor::switchingProgram(IrrigationSwitch program)
{
    send(programCommand({program.id, false}));
    if (!program.enable)
        state().program = 0;
}

void QKFloraValueProcessor::switchingZone(IrrigationSwitch)
{
    state().zonesOn.clear();
}

void QKFloraValueProcessor::refreshSettings()
{
    if (const auto gallons = held<int>(recall(METER_ENTRY)))
        m_meterValue = *gallons;
    else
        sendRead(*ownRead(METER));
}

std::optional<Command> QKFloraValueProcessor::ownRead(const QString &context)
{
    if (context == METER) {
        sendRead(insteon::standard(GET_METER_LOW, 0));
        return insteon::standard(GET_METER_HIGH, 0);
    }
    if (context == READ_X10)
        return rwx10house();
    if (context != CONFIGURATION)
        return std::nullopt;

    if (const auto peek = rwx10house())
        sendRead(*peek);
    state().config.reset();
    m_house.reset();
    return insteon::standard(GET_CONFIGURATION, 0);
}

std::optional<Command> QKFloraValueProcessor::ownChange(const ControlValue &value)
{
    if (value.context == RESET_METER) {
        send(insteon::standard(RESET_METER_LOW, 0));
        forget(METER_ENTRY);
        return insteon::standard(RESET_METER_HIGH, 0);
    }
    if (value.context == WRITE_X10) {
        const auto code = house::codeOf(value.value.toString());
        return code ? rwx10house(code) : std::nullopt;
    }

    bool enable = value.value.toBool();
    if (value.context == PUMP_CONTROL) {
        enable = value.value.value<IrrigationSwitch>().enable;
        state().zonesOn.clear();
        forget(PUMP_ENTRY);
    }
    for (const Control &control : CONTROLS) {
        if (value.context == control.context)
            return insteon::standard(CONTROL, enable ? control.on : control.off);
    }
    return std::nullopt;
}

std::optional<Command> QKFloraValueProcessor::rwx10house(std::optional<quint8> code)
{
    if (code)
        send(ModuleMemory::selectFirstPage());
    else
        sendRead(ModuleMemory::selectFirstPage());
    ModuleMemory &memory = ModuleMemory::of(ParentComponent());
    const ModuleMemory::Asker asker{&ParentComponent(), ClusterID()};
    return code ? memory.write(asker, {HOUSE_ADDRESS, *code}) : memory.read(asker, HOUSE_ADDRESS);
}

bool QKFloraValueProcessor::carriesState(const ClusterObject &frame) const
{
    const auto message = insteon::Message::of(frame);
    return acknowledgedStatus(frame)
           || (message && message->cmd1 != TIMERS_REPLY && message->reportedStatus());
}

void QKFloraValueProcessor::decode(const ClusterObject &frame)
{
    ModuleMemory::of(ParentComponent()).hear(frame);
    if (const auto cell = ModuleMemory::cellOf(frame); cell && cell->address == HOUSE_ADDRESS)
        m_house = house::letterOf(cell->value);
    else
        takeMessage(frame);

    std::optional<FloraSettings> &config = state().config;
    if (config) {
        config->meter = m_meterValue;
        config->house = m_house;
    }

    const QString gallons = GALLONS + QString::number(m_meterValue);
    const auto shown =
        std::ranges::find_if(m_parts, [](const QString &part) { return part.startsWith(GALLONS); });
    if (shown != m_parts.end())
        *shown = gallons;
    else
        m_parts.append(gallons);
    state().value = m_parts.join(", ");
}

void QKFloraValueProcessor::takeMessage(const ClusterObject &frame)
{
    const auto message = insteon::Message::of(frame);
    if (!message)
        return;

    if (const auto status = acknowledgedStatus(frame)) {
        ValveStatusRsp(*status);
    } else if (message->cmd1 == TIMERS_REPLY && !message->data.isEmpty()) {
        const Bytes minutes = message->data.mid(0, zonesCount());
        // A late reply may be for a set that was asked for before; one cut short lacks valves.
        if (message->cmd2 == state().selected_program && minutes.size() == zonesCount())
            takeTimers({minutes.begin(), minutes.end()});
    } else if (const auto bits = insteon::answerTo({GET_CONFIGURATION}, frame)) {
        ConfigRegisterRsp(*bits);
    } else if (const auto part = insteon::answerTo({GET_METER_LOW, GET_METER_HIGH}, frame)) {
        MeterReadRsp(message->cmd1, *part);
    } else if (const auto reported = message->reportedStatus()) {
        // A report has no flags and no command: those bytes hold the register and the meter.
        ConfigRegisterRsp(message->flags);
        MeterReadRsp(GET_METER_HIGH, message->cmd1);
        MeterReadRsp(GET_METER_LOW, message->cmd2);
        ValveStatusRsp(*reported);
    }
}

void QKFloraValueProcessor::ValveStatusRsp(quint8 status)
{
    const bool pumps = status & PUMP_ENABLED;
    takePumpMask(pumps ? 1 << (PUMP_VALVE - 1) : 0);
    state().program = 0;
    state().zonesOn.clear();
    if (!(status & VALVE_RUNS)) {
        m_parts = QStringList{ALL_OFF};
        return;
    }

    const int valve = (status & VALVE_NUMBER) + 1;
    state().zonesOn.append(valve);
    if (pumps && valve != PUMP_VALVE)
        state().zonesOn.append(PUMP_VALVE);
    m_parts = QStringList{QString("Zone %1 Running").arg(valve)};
    if (status & PROGRAM_RUNS) {
        state().program = ((status & PROGRAM_NUMBER) >> 3) + 1;
        m_parts.first() += QString(" on Program %1").arg(state().program);
    }
}

void QKFloraValueProcessor::MeterReadRsp(quint8 command, quint8 value)
{
    m_meterValue =
        command == GET_METER_LOW ? (m_meterValue & 0xFF00) | value : (m_meterValue & 0xFF) | value << 8;
    remember(METER_ENTRY, m_meterValue, CacheManager::DEFAULT_LIFETIME);
}

void QKFloraValueProcessor::ConfigRegisterRsp(quint8 bits)
{
    state().config = FloraSettings{.valveBx = bool(bits & VALVE_BROADCAST_BIT),
                                   .meterBx = bool(bits & METER_BROADCAST_BIT),
                                   .rain = bool(bits & RAIN_BIT),
                                   .operation = !(bits & INHIBITED_BIT)};
    if (!(bits & RAIN_BIT))
        m_parts.removeAll(RAIN_SENSOR_ON);
    else if (!m_parts.contains(RAIN_SENSOR_ON))
        m_parts.append(RAIN_SENSOR_ON);
}

RecordState QKFloraValueProcessor::getStateFromEffect(const Effect &effect) const
{
    if (effect.methodArgs.size() < 2)
        return {};
    const quint8 command = effect.methodArgs[0];
    const int number = effect.methodArgs[1] + 1;
    if (command == PROGRAM_ON || command == PROGRAM_OFF)
        return switchState(effect, PROGRAM, {number, command == PROGRAM_ON});
    if (command == VALVE_ON || command == VALVE_OFF)
        return switchState(effect, ZONE, {number, command == VALVE_ON});
    return {};
}
