/*
 * Switches a load by command or by scene, both of which end in `perform`. Its scene decoder also
 * serves derived kinds that have another attribute.
 */
#include "simulator/devices/zigbee/Switch.h"

namespace sim {
namespace {

enum Command : quint8 { Off, On, Toggle };

} // namespace

Switch::Switch()
{
    define(ON_OFF, false);
}

void Switch::recallScene(quint8 endpoint, const Bytes &state)
{
    // The stored value is used as a command number: 0 is off, 1 is on, and 2 would toggle.
    if (const std::optional<quint8> command = sceneValue(ON_OFF, endpoint, state))
        perform(*command);
}

void Switch::leaveScene(quint8 endpoint)
{
    if (endpoint == ON_OFF.endpoint)
        setOn(false);
}

bool Switch::obey(const Frame &frame)
{
    return frame.endpoint == ON_OFF.endpoint && frame.cluster == ON_OFF.cluster && perform(frame.command);
}

std::optional<quint8> Switch::sceneValue(const Attribute &attribute, quint8 endpoint, const Bytes &state)
{
    // The state is the cluster in two bytes, a 1 and the value, so {0, 6, 1, 1} holds "on".
    if (endpoint != attribute.endpoint || state.size() != 4
        || state.first(3) != bigEndian(attribute.cluster, 2) << 1)
        return std::nullopt;
    return state.last();
}

bool Switch::perform(quint8 command)
{
    if (command > Toggle)
        return false;
    setOn(command == Toggle ? !isOn() : command == On);
    return true;
}

} // namespace sim
