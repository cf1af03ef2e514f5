/*
 * Takes valve, program and setting commands, passes the watering ones to `watering` and answers
 * many with a status byte. `watering` calls `onValvesChanged` when a zone starts or the last one
 * ends, which runs the meter and, if `configuration` asks for it, sends a report. Valves and
 * programs count from 0 in commands but from 1 in `watering`; of the timer sets, 0 is the default
 * one.
 */
#include "simulator/devices/irrigation/Flora.h"

namespace sim {
namespace {

enum FloraCommand : quint8 {
    Report = 0x27,
    ValveOn = 0x40,
    ValveOff = 0x41,
    ProgramOn = 0x42,
    ProgramOff = 0x43,
    Control = 0x44,
    GetTimers = 0x45,
    GetConfiguration = 0xF0,
    GetMeterLow = 0xF2,
    GetMeterHigh = 0xF3,
    ResetMeterLow = 0xF4,
    ResetMeterHigh = 0xF5,

    // In extended messages
    SetTimers = 0x40,
    TimersResponse = 0x41,
};

// `control` relies on this numbering: from 3 on, each pair is an odd number and then its even
// opposite.
enum SubCommand : quint8 {
    GetStatus = 2,
    Inhibit,
    Allow,
    NextZone,
    PreviousZone,
    PumpOn,
    PumpOff,
    ValveBroadcastOn,
    ValveBroadcastOff,
    RainSensorOn,
    RainSensorOff,
    MeterBroadcastOn,
    MeterBroadcastOff,
};

} // namespace

std::optional<quint8> Flora::obey(const Message &message)
{
    const auto statusIf = [this](bool obeyed) { return obeyed ? std::optional(status()) : std::nullopt; };
    // `SetTimers` and `ValveOn` share the value 0x40, so messages with data have to be sorted out
    // before the switch.
    if (!message.data.isEmpty())
        return statusIf(message.cmd1 == SetTimers && storeTimers(message));

    switch (message.cmd1) {
    case ValveOn:
    case ValveOff:
    case ProgramOn:
    case ProgramOff:
        return statusIf(switchValves(message));
    case Control:
        return statusIf(control(message.cmd2));
    case GetTimers:
        return sendTimers(message.cmd2) ? std::optional(message.cmd2) : std::nullopt;
    case GetConfiguration:
        return configuration;
    case GetMeterLow:
        return quint8(gallons);
    case GetMeterHigh:
        return quint8(gallons >> 8);
    case ResetMeterLow:
    case ResetMeterHigh:
        // Each reset clears one byte: 300 gallons (0x012C) become 256 after the low one, or 44
        // after the high one.
        gallons &= message.cmd1 == ResetMeterLow ? 0xFF00 : 0x00FF;
        return 0;
    default:
        return MemoryDevice::obey(message);
    }
}

bool Flora::switchValves(const Message &message)
{
    const int number = message.cmd2 + 1;
    const bool ofProgram = message.cmd1 == ProgramOn || message.cmd1 == ProgramOff;
    if (number > (ofProgram ? Watering::PROGRAM_COUNT : watering.zoneCount()))
        return false;

    // Inhibition holds back only the on commands, which are still answered with the status; a
    // valve that already runs goes on. `ProgramOff` stops whatever runs, `ValveOff` only the valve
    // that it names.
    const bool allowed = !(configuration & Inhibited);
    if (message.cmd1 == ValveOn && allowed)
        watering.runZone(number);
    else if (message.cmd1 == ProgramOn && allowed)
        watering.runProgram(number);
    else if (message.cmd1 == ProgramOff || (message.cmd1 == ValveOff && number == watering.zone()))
        watering.stop();
    return true;
}

bool Flora::control(quint8 subCommand)
{
    // 8 (`PumpOff`) becomes 7 and lands in the case of `PumpOn` with false. 2 becomes 1, matches
    // no case and is accepted by the default.
    const bool isFirstOfPair = subCommand % 2 == 1;
    switch (isFirstOfPair ? subCommand : subCommand - 1) {
    case Inhibit:
        setBits(configuration, Inhibited, isFirstOfPair);
        return true;
    case NextZone:
        watering.skip(isFirstOfPair ? 1 : -1);
        return true;
    case PumpOn:
        pumpEnabled = isFirstOfPair;
        return true;
    case ValveBroadcastOn:
        setBits(configuration, ValveBroadcast, isFirstOfPair);
        return true;
    case RainSensorOn:
        setBits(configuration, RainSensor, isFirstOfPair);
        return true;
    case MeterBroadcastOn:
        setBits(configuration, MeterBroadcast, isFirstOfPair);
        return true;
    default:
        return subCommand == GetStatus;
    }
}

bool Flora::storeTimers(const Message &message)
{
    if (message.cmd2 > Watering::PROGRAM_COUNT)
        return false;
    // Each valve has one byte of minutes, and `handle` has made sure of 14 data bytes, enough for
    // eight valves. A zone that is running keeps the end it started with.
    for (int valve = 0; valve < watering.zoneCount(); ++valve)
        watering.runTimes[message.cmd2][valve] = message.data[valve] * 1min;
    return true;
}

bool Flora::sendTimers(quint8 set)
{
    if (set > Watering::PROGRAM_COUNT)
        return false;
    Bytes minutes;
    for (const Milliseconds time : std::as_const(watering.runTimes[set]))
        minutes.append(quint8(time / 1min));
    tell(DIRECT, {TimersResponse, set, minutes});
    return true;
}

quint8 Flora::status() const
{
    // Zone 3 of program 2 gives 0x82 | 0x28 = 0xAA, or 0xEA with the pump enabled.
    quint8 bits = pumpEnabled ? 0x40 : 0;
    if (watering.zone() != 0)
        bits |= 0x80 | (watering.zone() - 1);
    if (watering.program() != 0)
        bits |= 0x20 | (watering.program() - 1) << 3;
    return bits;
}

void Flora::onValvesChanged()
{
    if (watering.zone() == 0) {
        m_meter.stop();
    } else if (!m_meter.isActive()) {
        // A meter that is active is left alone, so the time towards the next gallon is not lost
        // between the zones of a program.
        m_meter.startRepeating(TIME_PER_GALLON, [this] {
            ++gallons;
            reportIf(MeterBroadcast);
        });
    }
    reportIf(ValveBroadcast);
}

// The register and the meter stand where other messages have their flags and command.
void Flora::reportIf(Flag flag)
{
    if (configuration & flag)
        send({.payload = Bytes{configuration} + bigEndian(gallons, 2) + Bytes{0, Report, status()}});
}

} // namespace sim
