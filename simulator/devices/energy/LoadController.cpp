/*
 * Simulates two switched loads that also act as one motor with two speeds. Commands, levels,
 * scenes and utility events all end in the two on/off states. From these, changed works out power,
 * current and level, so LEVEL is never set straight from a command.
 */
#include "simulator/devices/energy/LoadController.h"

namespace sim {
namespace {

constexpr int FIRST_LOAD_WATTS = 450;
constexpr int SECOND_LOAD_WATTS = 1500;

enum Level : quint8 { Stopped = 0, Low = 128, High = 255 };
enum SwitchCommand : quint8 { Off, On, Toggle };

constexpr quint8 MOVE_TO_LEVEL_WITH_ON_OFF = 0x04;

} // namespace

LoadController::LoadController()
{
    for (const Attribute &attribute : {SECOND_LOAD, LEVEL, OPTED_OUT, EVENT_STATUS, CENTIAMPS})
        define(attribute, 0);
    define(CENTIVOLTS, MAINS_VOLTS * 100);
    define(CALIBRATION, 128);
    define(HIGH_TO_LOW, 450);
    define(LOW_TO_HIGH, 800);
}

void LoadController::setEventInProgress(bool inProgress)
{
    set(EVENT_STATUS, inProgress);
    // The end of an event does not switch the loads back on.
    if (inProgress && !value(OPTED_OUT))
        setLevel(Stopped);
}

void LoadController::recallScene(quint8 endpoint, const Bytes &state)
{
    if (const std::optional<quint8> command = sceneValue(SECOND_LOAD, endpoint, state))
        switchSecondLoad(*command);
    else
        Switch::recallScene(endpoint, state);
}

void LoadController::leaveScene(quint8 endpoint)
{
    if (endpoint == SECOND_LOAD.endpoint)
        switchSecondLoad(Off);
    else
        Switch::leaveScene(endpoint);
}

bool LoadController::obey(const Frame &frame)
{
    if (SECOND_LOAD.isAddressedBy(frame))
        return switchSecondLoad(frame.command);
    // The payload is the level and a two-byte transition time, which is ignored: the level jumps.
    if (!LEVEL.isAddressedBy(frame) || frame.command != MOVE_TO_LEVEL_WITH_ON_OFF
        || frame.payload.size() != 3)
        return Switch::obey(frame);
    setLevel(frame.payload.first());
    return true;
}

void LoadController::changed(const Attribute &attribute)
{
    // Testing the cluster lets both endpoints through, but not the LEVEL that is set below.
    if (attribute.cluster != ON_OFF.cluster)
        return;
    const bool second = value(SECOND_LOAD) != 0;
    // The first load alone gives 450 W and 375 centiamps, the second alone 1500 W and 1250.
    const int watts = isOn() * FIRST_LOAD_WATTS + second * SECOND_LOAD_WATTS;
    setWatts(watts);
    define(CENTIAMPS, watts * 100 / MAINS_VOLTS);
    set(LEVEL, second ? High : isOn() ? Low : Stopped);
}

void LoadController::setLevel(quint8 level)
{
    // 0 stops both, 1 to 128 runs the first load only, and 129 to 255 the second only.
    setOn(level > Stopped && level <= Low);
    set(SECOND_LOAD, level > Low);
}

bool LoadController::switchSecondLoad(quint8 command)
{
    if (command <= Toggle)
        set(SECOND_LOAD, command == Toggle ? !value(SECOND_LOAD) : command == On);
    return command <= Toggle;
}

} // namespace sim
