#include "simulator/Gateway.h"
#include "simulator/devices/Catalogue.h"
#include "simulator/gateway/BindTable.h"
#include "simulator/gateway/Method.h"

#include <QRegularExpression>

namespace sim {
namespace {

constexpr quint16 ALL_ROUTERS = 0xFFFC;

enum ModuleKind { InsteonModule, X10Module, X10Dimmer };

/// For the requests whose first argument is a device's address.
template<Reply (*Handler)(Call &, Device &)>
Reply onDevice(Call &call)
{
    Device *device = call.gateway.findDevice(call.word());
    return device ? Handler(call, *device) : Reply::refused();
}

/// None unless keys and values pair up.
std::optional<QMap<QString, QString>> parseParameters(const QString &text)
{
    const QStringList items = text.isEmpty() ? QStringList() : text.split(',');
    if (items.size() % 2 != 0)
        return std::nullopt;
    QMap<QString, QString> parameters;
    for (qsizetype i = 0; i < items.size(); i += 2)
        parameters[items[i]] = items[i + 1];
    return parameters;
}

QString listedModel(const Node &node)
{
    return node.modelKnown ? node.model : QString();
}

Reply getAddresses(Call &call)
{
    QList<quint16> addresses;
    for (const Device *device : call.gateway.devices())
        addresses.append(device->node.address);
    return Reply::ok(addresses);
}

// A node must end with its parameters, which a QJsonObject would sort into the middle.
QString nodeJson(const Device &device)
{
    const Node &node = device.node;
    const QJsonObject fields{{"id", node.address},
                             {"hid", wireText(node.ieee).rightJustified(16, '0')},
                             {"node_descriptor", int(device.role())},
                             {"user_descriptor", node.userDescriptor},
                             {"model", listedModel(node)},
                             {"image", node.picture},
                             {"category", node.category},
                             {"name", node.name}};
    QJsonObject parameters;
    for (const auto &[key, value] : node.parameters.asKeyValueRange())
        parameters[key] = value;
    return wireText(fields).chopped(1) + R"(,"parameters":)" + wireText(parameters) + '}';
}

Reply getAllNodes(Call &call)
{
    QStringList nodes;
    for (const Device *device : call.gateway.devices())
        nodes.append(nodeJson(*device));
    return Reply::ok('[' + nodes.join(",\n") + ']');
}

Reply getNode(Call &call)
{
    const Device *device = call.gateway.findDevice(call.word());
    if (!device)
        return Reply::failed("no such node");

    const Node &node = device->node;
    QStringList parameters;
    for (const auto &[key, value] : node.parameters.asKeyValueRange())
        parameters << key << value;
    return Reply::ok(node.address, node.ieee, int(device->role()), node.userDescriptor, node.neighbours,
                     Bytes{1}, listedModel(node), node.name, node.picture, node.category,
                     parameters.join(','));
}

Reply setNodeInfo(Call &call, Device &device)
{
    device.node.name = call.text();
    device.node.picture = call.text();
    device.node.category = call.text();
    return Reply::ok();
}

Reply setParameters(Call &call, Device &device)
{
    const auto parameters = parseParameters(call.text());
    if (parameters)
        device.node.parameters.insert(*parameters);
    return Reply::okIf(parameters.has_value());
}

Reply setParameter(Call &call, Device &device)
{
    const QString key = call.text();
    device.node.parameters[key] = call.text();
    return Reply::ok();
}

/// From "1A.2B.3C".
std::optional<quint64> insteonAddress(QString id)
{
    static const QRegularExpression pattern(R"(^[[:xdigit:]]{2}(\.[[:xdigit:]]{2}){2}$)");
    if (!pattern.match(id).hasMatch())
        return std::nullopt;
    return id.remove('.').toULongLong(nullptr, 16);
}

/// From "A2": the power-line codes of the house letter and of the unit number, four bits each.
std::optional<quint64> x10Address(const QString &id)
{
    static constexpr std::array<quint8, 16> CODES{6, 14, 2, 10, 1, 9, 5, 13, 7, 15, 3, 11, 0, 8, 4, 12};
    static const QRegularExpression pattern("^([A-P])([1-9]|1[0-6])$");
    const QRegularExpressionMatch match = pattern.match(id);
    if (!match.hasMatch())
        return std::nullopt;
    return CODES[match.captured(1).front().unicode() - 'A'] << 4 | CODES[match.captured(2).toInt() - 1];
}

Reply addModule(Call &call)
{
    Node node{.name = call.text()};
    const QString id = call.text();
    const quint16 insteonCategory = call.word();
    node.picture = call.text();
    const quint32 reserved = call.number();
    const quint8 kind = call.byte();

    const std::optional<quint64> address = kind == InsteonModule ? insteonAddress(id) : x10Address(id);
    if (!address || reserved != 0 || kind > X10Dimmer)
        return Reply::refused();

    node.ieee = *address;
    if (kind == InsteonModule) {
        node.category = "Insteon";
        node.model = modelAddedAs(QString("Insteon %1").arg(insteonCategory));
    } else {
        node.category = kind == X10Dimmer ? "X10 Dimmer" : "X10";
        node.model = modelAddedAs(node.category);
    }
    call.gateway.join(node);
    return Reply::ok();
}

Reply addNetworkedDevice(Call &call)
{
    Node node{.name = call.text(), .picture = call.text()};
    node.model = modelAddedAs(call.text());
    const auto parameters = parseParameters(call.text());
    if (!parameters)
        return Reply::refused();
    node.parameters = *parameters;
    call.gateway.join(node);
    return Reply::ok();
}

Reply permitJoin(Call &call)
{
    const quint16 target = call.word();
    const quint8 seconds = call.byte();
    if (target != ALL_ROUTERS && !call.gateway.hasCoordinator(target) && !call.gateway.findDevice(target))
        return Reply::refused();
    call.gateway.permitJoining(std::chrono::seconds(seconds));
    return Reply::ok(seconds);
}

Reply leaveNetwork(Call &call)
{
    Gateway &gateway = call.gateway;
    const bool rejoin = call.flag();
    const Device *device = gateway.findDevice(call.word());
    if (!device)
        return Reply::refused();
    if (rejoin)
        callLater(Gateway::JOIN_TIME, &gateway, [&gateway, node = device->node] { gateway.join(node); });
    return Reply::okIf(gateway.removeDevice(device->node.address));
}

Binding readBinding(Call &call)
{
    return {call.word(), call.byte(), call.word(), call.word(), call.byte()};
}

Reply addBinding(Call &call)
{
    const Binding binding = readBinding(call);
    if (!call.gateway.findDevice(binding.source) || !call.gateway.findDevice(binding.destination))
        return Reply::refused();
    if (!call.gateway.home.bindings.contains(binding))
        call.gateway.home.bindings.append(binding);
    return Reply::ok();
}

Reply removeBinding(Call &call)
{
    return Reply::okIf(call.gateway.home.bindings.removeOne(readBinding(call)));
}

// The table is the device's own, so a muted one doesn't give it.
Reply getBindTable(Call &call, Device &device)
{
    if (!device.isMuted())
        call.gateway.server.sendSignal("Node_BindTableRsp", bindTable(call.gateway, device, call.word()));
    return Reply::ok();
}

Reply sendClusterCommand(Call &call)
{
    const quint8 mode = call.byte();
    Device *device = call.gateway.findDevice(call.word());
    if (!device)
        return Reply::refused();
    device->receive({mode, call.byte(), call.word(), call.byte(), call.bytes()});
    return Reply::ok();
}

Reply acknowledge(Call &, Device &)
{
    return Reply::ok();
}

Reply getLinkKeys(Call &call)
{
    const quint16 coordinator = call.word();
    if (!call.gateway.hasCoordinator(coordinator))
        return Reply::refused();

    QJsonArray keys;
    for (const LinkKey &entry : call.gateway.home.linkKeys) {
        if (entry.coordinator == coordinator)
            keys.append(QJsonObject{{"ieee", entry.ieee}, {"key", entry.key}});
    }
    call.gateway.server.sendSignal("Node_GetApsLinkKeyRsp",
                                   wireTexts(coordinator, QJsonObject{{"keys", keys}}));
    return Reply::ok();
}

bool removeLinkKey(Home &home, const LinkKey &removed)
{
    return home.linkKeys.removeIf([&](const LinkKey &entry) {
        return entry.coordinator == removed.coordinator
               && entry.ieee.compare(removed.ieee, Qt::CaseInsensitive) == 0;
    }) > 0;
}

Reply registerNode(Call &call)
{
    static const QRegularExpression ieeePattern("^[[:xdigit:]]{16}$");
    static const QRegularExpression keyPattern("^[[:xdigit:]]+$");
    const LinkKey entry{call.word(), call.text(), call.text()};
    if (!call.gateway.hasCoordinator(entry.coordinator) || !ieeePattern.match(entry.ieee).hasMatch()
        || !keyPattern.match(entry.key).hasMatch())
        return Reply::refused();
    removeLinkKey(call.gateway.home, entry);
    call.gateway.home.linkKeys.append(entry);
    return Reply::ok();
}

Reply dropNode(Call &call)
{
    return Reply::okIf(removeLinkKey(call.gateway.home, {call.word(), call.text()}));
}

HistorySource readHistorySource(Call &call, const Device &device)
{
    return {device.node.address, call.byte(), call.word(), call.word()};
}

Reply registerHistory(Call &call, Device &device)
{
    const HistorySource source = readHistorySource(call, device);
    if (!call.gateway.home.histories.contains(source))
        call.gateway.home.histories.append(source);
    return Reply::ok();
}

// No samples are taken, so a history that is kept is empty.
Reply getHistory(Call &call, Device &device)
{
    if (!call.gateway.home.histories.contains(readHistorySource(call, device)))
        return Reply::refused();
    return Reply::ok(QJsonObject{{"values", QJsonArray()}});
}

} // namespace

QList<Method> nodeMethods()
{
    const Parameters binding{USHORT, UCHAR, USHORT, USHORT, UCHAR};
    return {
        {"Node_GetNumNodes", getAddresses, NO_ARGUMENTS},
        {"Node_GetAllNodesJson", getAllNodes, NO_ARGUMENTS},
        {"Node_GetNode", getNode, {USHORT}},
        {"Node_GetEndPoint", onDevice<acknowledge>, {USHORT, UCHAR}},
        {"Node_SetNodeInfo", onDevice<setNodeInfo>, {USHORT, STRING, STRING, STRING}},
        {"Node_SetDeviceParams", onDevice<setParameters>, {USHORT, STRING}},
        {"Node_SetDeviceParam", onDevice<setParameter>, {USHORT, STRING, STRING}},

        {"Node_InsX10AddDevice", addModule, {STRING, STRING, USHORT, STRING, UINT.withoutBase(), UCHAR}},
        {"Node_ManualAddDevice", addNetworkedDevice, {STRING, STRING, STRING, STRING}},
        {"Node_PermitJoin", permitJoin, {USHORT, UCHAR}},
        {"Node_LeaveNetwork", leaveNetwork, {FLAG.withoutBase(), USHORT}},

        {"Node_BindCommand", addBinding, binding},
        {"Node_UnbindCommand", removeBinding, binding},
        {"Node_BindTableRequest", onDevice<getBindTable>, {USHORT, USHORT}},
        {"Node_ClusterCommand", sendClusterCommand, {UCHAR, USHORT, UCHAR, USHORT, UCHAR, BYTES}},

        {"Node_PartnerKeyRequest", onDevice<acknowledge>, {USHORT}},
        {"Node_GetApsLinkKeyTable", getLinkKeys, {USHORT}},
        {"Node_RegisterNode", registerNode, {USHORT, STRING, STRING}},
        {"Node_DropNode", dropNode, {USHORT, STRING}},

        {"Node_RegNodeHistory", onDevice<registerHistory>, {USHORT, UCHAR, USHORT, USHORT}},
        {"Node_GetNodeHistory", onDevice<getHistory>, {USHORT, UCHAR, USHORT, USHORT, UINT, UINT}},
    };
}

} // namespace sim
