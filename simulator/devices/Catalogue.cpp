#include "simulator/devices/Catalogue.h"

#include "simulator/devices/insteon/PowerLineModem.h"
#include "simulator/devices/networked/HueLight.h"
#include "simulator/devices/networked/TcpLight.h"
#include "simulator/devices/zigbee/Coordinator.h"
#include "simulator/devices/zigbee/Dimmer.h"

namespace sim {
namespace {

struct Entry
{
    QString model;
    std::unique_ptr<Device> (*make)();
    QStringList addedAs;
};

template<typename Kind>
std::unique_ptr<Device> make()
{
    return std::make_unique<Kind>();
}

const QList<Entry> &catalogue()
{
    static const QList<Entry> entries{
        // The gateway's own radios and modem
        {"Vellune Coordinator", make<Coordinator>},
        {"Vellune Meridel", make<Coordinator>},
        {"Vellune SE Coordinator", make<Coordinator>},
        {"Vellune Router", make<Coordinator>},
        {"Vellune PLM", make<PowerLineModem>},

        // ZigBee
        {"QK-Dimmer", make<Dimmer>},
        {"QK-Switch", make<Switch>},

        // Networked
        {"Hue Light", make<HueLight>, {"Philips Hue"}},
        {"TCP Light", make<TcpLight>, {"TCP Lighting"}},
    };
    return entries;
}

} // namespace

std::unique_ptr<Device> makeDevice(const Node &node)
{
    const auto entry = std::ranges::find(catalogue(), node.model, &Entry::model);
    std::unique_ptr<Device> device = entry == catalogue().end() ? make<ZigBeeDevice>() : entry->make();
    device->node = node;
    return device;
}

QString modelAddedAs(const QString &type)
{
    for (const Entry &entry : catalogue()) {
        if (entry.addedAs.contains(type))
            return entry.model;
    }
    return type;
}

QStringList knownModels()
{
    QStringList models;
    for (const Entry &entry : catalogue())
        models.append(entry.model);
    return models;
}

} // namespace sim
