/*
 * Fills the home's list of wizards with six examples, each made of conditions and the effects that
 * follow from them. Small builders turn a name, a device and a few values into one Condition or
 * Effect, so the table at the end reads like the wizards themselves. They copy a device's address,
 * so the devices need their addresses before this runs.
 */
#include "simulator/SampleWizards.h"

#include "platform/Clock.h"
#include "simulator/Gateway.h"

namespace sim {
namespace {

enum TimeType : quint8 { AT = 1, BEFORE_SUNSET = 8, AROUND = 11, WINDOW = 12 };
enum Cluster : quint16 { ON_OFF = 0x0006, LEVEL = 0x0008, DOOR_LOCK = 0x0101, IAS_ZONE = 0x0500 };
enum Comparison : quint8 { EQUAL = 0, BIT_MASK = 6 };

constexpr quint8 CLUSTER_COMMAND = 0x12;
constexpr quint8 DEVICE_STATE = 1;
// One bit for each day: 127 sets all seven, and 31 the lowest five.
constexpr quint8 EVERY_DAY = 127;
constexpr quint8 WEEKDAYS = 31;

// The start is today's date at the given time, in seconds since the epoch. The offset is stored
// unsigned, so it must not be negative: 15min becomes 900 and 12h becomes 43200.
Condition timed(const char *name, TimeType type, QTime time, std::chrono::seconds offset = {},
                quint8 days = EVERY_DAY)
{
    return {.name = name,
            .timeType = type,
            .startTime = quint32(QDateTime(Clock::now().date(), time).toSecsSinceEpoch()),
            .offsetTime = quint32(offset.count()),
            .days = days};
}

Condition deviceState(const char *name, const Device &device, Cluster cluster, Comparison comparison,
                      const Bytes &value)
{
    return {.name = name,
            .type = DEVICE_STATE,
            .address = device.node.address,
            .endpoint = 1,
            .cluster = cluster,
            .value = value,
            .startTime = quint32(Clock::now().toSecsSinceEpoch()),
            .comparison = comparison};
}

Condition isOn(const char *name, const Device &device)
{
    return deviceState(name, device, ON_OFF, EQUAL, {0x10, 1});
}

Condition isOpen(const char *name, const Device &device)
{
    return deviceState(name, device, IAS_ZONE, BIT_MASK, {0, 1, 0, 0, 1, 0});
}

Effect turn(const char *name, const Device &device, bool on, std::chrono::seconds delay = {})
{
    return {0, name, CLUSTER_COMMAND, device.node.address, 1, ON_OFF, on, {}, quint32(delay.count())};
}

// Command 4 moves to a level and switches on or off with it, so a lamp that is off lights up too.
// Level 153 of 255 is 60 %. The last two bytes are the transition time, and 0xFFFF leaves the pace
// to the device.
Effect dim(const char *name, const Device &device, quint8 level)
{
    return {0, name, CLUSTER_COMMAND, device.node.address, 1, LEVEL, 4, {level, 0xFF, 0xFF}};
}

Effect lock(const char *name, const Device &device)
{
    return {0, name, CLUSTER_COMMAND, device.node.address, 1, DOOR_LOCK, 0};
}

} // namespace

void installSampleWizards(Gateway &gateway)
{
    // These four are looked up first because more than one effect or condition below needs them.
    const Device &coffeeMaker = gateway.device("Coffee maker");
    const Device &floorLamp = gateway.device("Floor lamp");
    const Device &garageLight = gateway.device("Garage light");
    const Device &pathLights = gateway.device("Path lights");

    // Assigning the whole list replaces what was there, so a second call leaves six wizards and
    // not twelve.
    gateway.home.wizards = {
        {.name = "Path lights at dusk",
         .conditions = {timed("Dusk", BEFORE_SUNSET, {18, 0}, 15min)},
         .effects = {turn("Light the path", pathLights, true), turn("Save power", pathLights, false, 5h)}},
        {.name = "Weekday wake-up",
         .conditions = {timed("Alarm time", AT, {6, 45}, {}, WEEKDAYS)},
         .effects = {dim("Soft light", gateway.device("Bedside lamp"), 153),
                     turn("Start the coffee", coffeeMaker, true, 10min)}},
        {.name = "Coffee maker safety",
         .conditions = {isOn("Brewing", coffeeMaker)},
         .effects = {turn("Switch off", coffeeMaker, false, 30min)}},
        {.name = "Garage light on entry",
         .conditions = {isOpen("Door opens", gateway.device("Side door")),
                        timed("At night", WINDOW, {18, 0}, 12h)},
         .effects = {turn("Light on", garageLight, true), turn("Light off", garageLight, false, 5min)}},
        {.name = "Lock up for the night",
         .conditions = {timed("Bedtime", AT, {23, 0})},
         .effects = {lock("Lock the door", gateway.device("Front door")),
                     turn("Lamp off", floorLamp, false)}},
        {.name = "Look lived-in",
         .active = false,
         .conditions = {timed("Some time in the evening", AROUND, {20, 0}, 30min)},
         .effects = {turn("Lamp on", floorLamp, true), turn("Lamp off", floorLamp, false, 2h)}},
    };
}

} // namespace sim
