/*
 * Takes zone, program, timer and pump commands on its own cluster, has `watering` run the zones,
 * and reports the program and the relays when `watering` calls back. `obey` tries the commands
 * that change something before it turns to `answerQuestion`; false means that the frame was not
 * accepted. `written` copies the budget from its attribute to `watering`, which uses it from the
 * next start of a zone.
 */
#include "simulator/devices/irrigation/Pluvix.h"

namespace sim {
namespace {

enum PluvixCommand : quint8 {
    Report = 0x0A,
    ZoneOff = 0x10,
    ZoneOn = 0x11,
    GetStatus = 0x14,
    GetProgram = 0x16,
    SetProgram = 0x19,
    SetTimers = 0x1C,
    GetTimers = 0x1D,
    SetPumps = 0x1E,
    GetPumps = 0x1F,
    ProgramResponse = 0x30,
    StatusResponse = 0x31,
    TimersResponse = 0x32,
    PumpsResponse = 0x33,
};

constexpr quint8 REPORT_MODE = 0xD2;
// The set after the default one and the four programs. It can be read but not stored, since
// `timerSet` works it out from the running zone.
constexpr quint8 REMAINING_SET = 5;
constexpr quint8 SET_SIZE = 16;
constexpr Milliseconds TIME_UNIT = 200ms;

} // namespace

Pluvix::Pluvix(int zoneCount)
    : watering(zoneCount, [this] { reportZones(); })
{
    define(BUDGET, watering.budget);
}

quint32 Pluvix::relays() const
{
    // Zone 3 with 0x8000 in `pumps` gives 0x8004; while no zone runs, the pumps are off too.
    return watering.zone() == 0 ? 0 : 1u << (watering.zone() - 1) | pumps;
}

bool Pluvix::obey(const Frame &frame)
{
    if (frame.endpoint != BUDGET.endpoint || frame.cluster != CLUSTER)
        return false;

    // -1 stands for a payload that is not one byte long and fails the range checks below.
    const int number = frame.payload.size() == 1 ? frame.payload.first() : -1;
    const bool isZone = number >= 1 && number <= watering.zoneCount();
    if (frame.command == ZoneOn && isZone) {
        watering.runZone(number);
    } else if (frame.command == ZoneOff && isZone) {
        if (number == watering.zone())
            watering.stop();
    } else if (frame.command == SetProgram && number == 0) {
        watering.stop();
    } else if (frame.command == SetProgram && number >= 1 && number <= Watering::PROGRAM_COUNT) {
        watering.runProgram(number);
    } else if (frame.command == SetPumps && frame.payload.size() == 4) {
        pumps = quint32(fromBigEndian(frame.payload));
    } else {
        return frame.command == SetTimers ? storeTimers(frame.payload) : answerQuestion(frame);
    }
    return true;
}

bool Pluvix::answerQuestion(const Frame &frame)
{
    if (frame.command == GetStatus)
        respond(frame, StatusResponse, bigEndian(relays(), 4));
    else if (frame.command == GetProgram)
        respond(frame, ProgramResponse, {quint8(watering.program())});
    else if (frame.command == GetPumps)
        respond(frame, PumpsResponse, bigEndian(pumps, 4));
    else if (frame.command == GetTimers && frame.payload.size() == 1 && frame.payload[0] <= REMAINING_SET)
        respond(frame, TimersResponse, timerSet(frame.payload[0]));
    else
        return false;
    return true;
}

void Pluvix::written(const Attribute &)
{
    watering.budget = int(value(BUDGET));
}

// [set, 16, two bytes for each zone], here and in `timerSet`.
bool Pluvix::storeTimers(const Bytes &payload)
{
    // The length comes first, as the other tests index the payload. Four zones need 10 bytes; any
    // beyond those are ignored.
    if (payload.size() < 2 + 2 * watering.zoneCount() || payload[0] >= REMAINING_SET
        || payload[1] != SET_SIZE)
        return false;
    // Zone 1 lies in bytes 2 and 3; 0x0BB8 there is 3000 units of 200 ms, or ten minutes.
    for (int zone = 1; zone <= watering.zoneCount(); ++zone)
        watering.runTimes[payload[0]][zone - 1] = int(fromBigEndian(payload.mid(2 * zone, 2))) * TIME_UNIT;
    return true;
}

Bytes Pluvix::timerSet(quint8 set) const
{
    Bytes payload{set, SET_SIZE};
    // All 16 places are filled, with 0 for zones that a smaller controller lacks.
    for (int zone = 1; zone <= SET_SIZE; ++zone) {
        Milliseconds time = 0ms;
        if (set != REMAINING_SET)
            time = watering.runTimes[set].value(zone - 1, 0ms);
        else if (zone == watering.zone())
            time = watering.remaining();
        // The cap keeps a time above 13107 seconds from overflowing its two bytes.
        payload += bigEndian(std::min<qint64>(time / TIME_UNIT, 0xFFFF), 2);
    }
    return payload;
}

void Pluvix::reportZones()
{
    const Bytes program{0x01, 0x01, quint8(DataType::UInt8), quint8(watering.program())};
    const Bytes pattern = Bytes{0x01, 0x02, quint8(DataType::UInt32)} + bigEndian(relays(), 4);
    respond({REPORT_MODE, BUDGET.endpoint, CLUSTER}, Report, program + pattern);
}

} // namespace sim
