/*
 * Fills a gateway with numbered devices, areas, wizards and scenes, as many as the size asks for.
 * Devices are added first and their addresses collected, since everything after them refers to
 * devices by address. Names and pairings depend only on the index, while the wizards' start time
 * comes from the clock.
 */
#include "simulator/GeneratedHome.h"

#include "platform/Clock.h"
#include "simulator/Gateway.h"
#include "simulator/devices/zigbee/Switch.h"

namespace sim {
namespace {

constexpr quint16 ON_OFF = Switch::ON_OFF.cluster;

// Counts from 1 and pads to three digits: index 0 gives "Light 001", index 41 "Light 042".
QString numbered(const QString &name, int index)
{
    return QString("%1 %2").arg(name).arg(index + 1, 3, 10, QChar('0'));
}

Wizard follower(int index, quint16 leader, quint16 led)
{
    return {.name = numbered("Wizard", index),
            .conditions = {{.name = "Switched on",
                            .type = 1,
                            .address = leader,
                            .endpoint = 1,
                            .cluster = ON_OFF,
                            .value = {quint8(DataType::Boolean), 1},
                            .startTime = quint32(Clock::now().toSecsSinceEpoch())}},
            .effects = {{.name = "Follow", .mode = 0x12, .address = led, .cluster = ON_OFF, .command = 1}}};
}

} // namespace

void installGeneratedHome(Gateway &gateway, const HomeSize &size)
{
    gateway.addDevice({.address = 1, .model = "Vellune Coordinator", .name = "Gateway"});

    QList<quint16> addresses;
    for (int i = 0; i < size.devices; ++i) {
        const Node node{.model = i % 2 ? "QK-Dimmer" : "QK-Switch", .name = numbered("Light", i)};
        addresses.append(gateway.addDevice(node).node.address);
    }
    // Wraps around, so there may be more wizards or scenes than devices: with 10 devices, index 12
    // means the third one. Without devices it yields NO_DEVICE instead of dividing by zero.
    const auto device = [&](int index) { return size.devices ? addresses[index % size.devices] : NO_DEVICE; };

    for (int i = 0; i < size.areas; ++i) {
        Area area{.name = numbered("Room", i), .picture = "default.jpg"};
        // Steps by the number of areas, so each device lands in exactly one: of 8 devices and 3
        // areas, the second area gets indexes 1, 4 and 7.
        for (int member = i; member < size.devices; member += size.areas)
            area.nodes.append(addresses[member]);
        gateway.home.areas.add(area);
    }
    for (int i = 0; i < size.wizards; ++i)
        gateway.home.wizards.add(follower(i, device(i), device(i + 1)));
    for (int i = 0; i < size.scenes; ++i) {
        gateway.home.scenes.add(
            {.name = numbered("Scene", i),
             .picture = "default.jpg",
             .number = quint8(i + 1),
             .responders = {{device(i), 1, {0, ON_OFF, 1, 1}}, {device(i + 1), 1, {0, ON_OFF, 1, 0}}}});
    }
}

} // namespace sim
