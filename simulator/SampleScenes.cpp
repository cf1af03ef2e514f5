/*
 * Adds the sample scenes and the direct links between devices to a gateway that already has the
 * sample devices. Small helpers turn device names into addresses and build the responders and
 * controllers from them. The addresses are stored as numbers, so a scene or link does not follow a
 * device that is later added again under another address.
 */
#include "simulator/SampleScenes.h"

#include "simulator/Gateway.h"
#include "simulator/devices/zigbee/Dimmer.h"

namespace sim {
namespace {

constexpr quint16 ON_OFF = Switch::ON_OFF.cluster;
constexpr quint16 LEVEL = Dimmer::LEVEL.cluster;
constexpr quint8 HALF_SECOND_RAMP = 28;

} // namespace

void installSampleScenes(Gateway &gateway)
{
    // Throws std::out_of_range for an unknown name, so a typing error ends the setup instead of
    // leaving a scene with a dead address.
    const auto address = [&](const char *name) { return gateway.device(name).node.address; };
    const auto turn = [&](const char *name, bool on) {
        return SceneResponder{address(name), 1, {0, ON_OFF, 1, on}};
    };
    const auto dim = [&](const char *name, quint8 level) {
        return SceneResponder{address(name), 1, {0, LEVEL, 1, level}};
    };
    // The sconces are an Insteon dimmer, and their data carries the level and ramp directly where
    // the ZigBee responders above carry a cluster and command.
    const auto sconces = [&](quint8 level) {
        return SceneResponder{address("Wall sconces"), 1, {0, level, HALF_SECOND_RAMP, 0}};
    };
    const auto keypad = [&](quint8 button) {
        return SceneController{address("Wall keypad"), button, ON_OFF};
    };
    const SceneController nightSwitch{address("Night switch"), 1, ON_OFF};
    const SceneResponder fountainOn{address("Fountain"), 1, {0, 255, 0, 0}};

    // Raised before each use and shared by all calls through the reference capture: "Movie night"
    // gets 129, "Good night" 133. The group takes the same number, so each scene has a group to
    // itself.
    quint8 number = 128;
    const auto add = [&](const char *name, quint16 transitionTime, const QList<SceneController> &controllers,
                         const QList<SceneResponder> &responders) {
        ++number;
        gateway.home.scenes.add({.name = name,
                                 .picture = "default.jpg",
                                 .enabled = false,
                                 .group = number,
                                 .number = number,
                                 .transitionTime = transitionTime,
                                 .controllers = controllers,
                                 .responders = responders});
    };

    add("Movie night", 2, {keypad(1)},
        {dim("Ceiling light", 51), sconces(102), turn("Floor lamp", false), turn("TV plug", true)});
    add("Good morning", 30, {},
        {dim("Bedside lamp", 153), dim("Counter lights", 255), turn("Coffee maker", true)});
    add("Dinner", 5, {keypad(2)}, {dim("Dining lights", 153), dim("Counter lights", 51)});
    add("Garden evening", 0, {}, {turn("Path lights", true), fountainOn});
    add("Good night", 10, {nightSwitch},
        {turn("Ceiling light", false), turn("Floor lamp", false), sconces(0), turn("Dining lights", false),
         turn("Counter lights", false), dim("Bedside lamp", 51)});
}

void installSampleLinks(Gateway &gateway)
{
    const auto link = [&](const char *source, quint8 endpoint, quint16 cluster, const char *target) {
        return Binding{gateway.device(source).node.address, endpoint, cluster,
                       gateway.device(target).node.address, 1};
    };
    // Replaces all bindings. Each covers a single cluster, so "Dining lights" needs two to pass on
    // both switching and dimming. The keypad links use buttons 3 and 4, as 1 and 2 already control
    // scenes.
    gateway.home.bindings = {
        link("Garage light", 1, ON_OFF, "Path lights"),    link("Wall keypad", 3, ON_OFF, "Floor lamp"),
        link("Wall keypad", 4, ON_OFF, "Path lights"),     link("Dining lights", 1, ON_OFF, "Counter lights"),
        link("Dining lights", 1, LEVEL, "Counter lights"),
    };
}

} // namespace sim
