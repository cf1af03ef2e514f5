#include "simulator/Gateway.h"
#include "simulator/gateway/Method.h"

namespace sim {
namespace {

constexpr quint8 LOWEST_CHANNEL = 11;
constexpr quint8 HIGHEST_CHANNEL = 26;

constexpr int NETWORK_FAILURE = 1;
constexpr int GATEWAY_NOT_FOUND = 3;

enum Relationship { Parent, Child, Sibling };

Reply notStarted()
{
    return {wireTexts(NETWORK_FAILURE, 0, 0, 0)};
}

// A network that is running stays on its channel, and says so.
Reply start(Call &call)
{
    Radio &radio = call.gateway.settings.radio;
    const quint8 channel = call.byte();
    if (channel < LOWEST_CHANNEL || channel > HIGHEST_CHANNEL)
        return notStarted();
    if (!std::exchange(radio.started, true))
        radio.channel = channel;
    call.gateway.server.sendSignal("Nwk_NwkStarted", wireTexts(radio.channel));
    return Reply::ok(radio.channel, radio.panId, radio.extendedPanId);
}

Reply startOnCoordinator(Call &call)
{
    return call.gateway.hasCoordinator(call.word()) ? start(call) : notStarted();
}

/// The shape of the radio network: routers hang on the coordinator and hear the routers next to them;
/// end devices are shared out among all of these.
class Mesh
{
public:
    Mesh(const Device &coordinator, const QList<Device *> &devices)
        : m_routers{&coordinator}
    {
        for (const Device *device : devices) {
            if (device->role() != Role::Router)
                continue;
            link(coordinator, *device, Child, Parent);
            if (m_routers.size() > 1)
                link(*m_routers.last(), *device, Sibling, Sibling);
            m_routers.append(device);
        }
        for (const Device *device : devices) {
            if (device->role() != Role::EndDevice)
                continue;
            link(*m_routers[device->node.address % m_routers.size()], *device, Child, Parent);
            m_endDevices.append(device);
        }
    }

    QJsonArray document() const
    {
        QJsonArray table;
        for (const Device *device : m_routers + m_endDevices) {
            QJsonObject entry = identity(*device);
            entry["records"] = m_neighbours[device];
            table.append(entry);
        }
        return {QJsonObject{{"table", table}}};
    }

private:
    static QJsonObject identity(const Device &device)
    {
        const quint16 networkAddress = device.role() == Role::Coordinator ? 0 : quint16(device.node.ieee);
        return {{"id", device.node.address}, {"address", networkAddress}};
    }

    void link(const Device &a, const Device &b, Relationship bToA, Relationship aToB)
    {
        addNeighbour(a, b, bToA);
        addNeighbour(b, a, aToB);
    }

    void addNeighbour(const Device &device, const Device &neighbour, Relationship relationship)
    {
        QJsonObject record = identity(neighbour);
        record["relationship"] = relationship;
        record["type"] = int(neighbour.role());
        record["link_quality"] = 255 - (device.node.address * 7 + neighbour.node.address * 13) % 120;
        m_neighbours[&device].append(record);
    }

    QList<const Device *> m_routers;
    QList<const Device *> m_endDevices;
    QHash<const Device *, QJsonArray> m_neighbours;
};

Reply getTopology(Call &call)
{
    const quint16 address = call.word();
    const QList<Device *> devices = call.gateway.devices();
    const auto coordinator = std::ranges::find_if(devices, [=](const Device *device) {
        return device->role() == Role::Coordinator && (address == 0 || device->node.address == address);
    });
    if (coordinator == devices.end())
        return Reply::refused(GATEWAY_NOT_FOUND);
    if (!call.gateway.settings.radio.started)
        return Reply::refused(NETWORK_FAILURE);
    call.gateway.server.sendSignal("Nwk_ActiveNwkTable", wireTexts(Mesh(**coordinator, devices).document()));
    return Reply::ok();
}

} // namespace

QList<Method> networkMethods()
{
    return {
        {"Nwk_Start", start, {UCHAR}},
        {"Nwk_Start_Ext", startOnCoordinator, {USHORT, UCHAR}},
        {"Nwk_GetTableFromController", getTopology, {USHORT}},
    };
}

} // namespace sim
