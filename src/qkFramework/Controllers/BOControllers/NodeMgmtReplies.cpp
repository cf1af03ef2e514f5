#include "platform/Json.h"
#include "platform/PeerText.h"
#include "qkFramework/Controllers/BOControllers/NodeMgmt.h"

#include <QJsonArray>

namespace {

constexpr int IEEE_BYTES = 8;
constexpr auto JSON_COMPLAINT = "Error in JSON:";

// Gateways write some numbers as JSON texts, and some texts as JSON numbers.
quint32 numberOf(const QJsonValue &value)
{
    return quint32(value.toVariant().toLongLong());
}

QJsonArray itemsOf(const QJsonValue &list)
{
    const QJsonArray items = list.toArray();
    Reply::checkItemCount(items.size());
    return items;
}

/// Never null, which would say that the gateway gave no model id.
QString givenModel(const QString &text)
{
    return text.isEmpty() ? QString("") : text;
}

Device deviceOf(const QJsonObject &node)
{
    const QJsonValue model = node["model"];
    Device device{.deviceAddress = numberOf(node["id"]),
                  .deviceIEEEAddress = textOf(node["hid"]),
                  .deviceDescriptor = numberOf(node["node_descriptor"]),
                  .userDescriptor = textOf(node["user_descriptor"]),
                  .modelId = model.isUndefined() || model.isNull() ? QString() : givenModel(textOf(model)),
                  .devicePicture = textOf(node["image"]),
                  .deviceCategory = textOf(node["category"]),
                  .deviceName = peerText(textOf(node["name"]))};
    const QJsonObject params = node["parameters"].toObject();
    for (auto param = params.begin(); param != params.end(); ++param)
        device.Params.insert(param.key(), textOf(param.value()));
    return device;
}

// Each node stands on one line and ends with its parameters object, and so with two braces.
QList<Device> salvageDevices(QStringView text)
{
    QList<Device> devices;
    for (const QStringView line : text.tokenize(u'\n')) {
        for (qsizetype start = line.indexOf(u'{'); start >= 0;) {
            const qsizetype braces = line.indexOf(u"}}", start);
            if (braces < 0)
                break;
            const auto node =
                Reply::parseObject(line.sliced(start, braces + 2 - start), "Error: JSON parsing:");
            if (!node)
                return devices;
            devices.append(deviceOf(*node));
            Reply::checkItemCount(devices.size());
            start = line.indexOf(u'{', braces);
        }
    }
    return devices;
}

DeviceParams paramsOf(const QString &parameterText)
{
    DeviceParams params;
    const QStringList items = Reply::split(parameterText, ",");
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        if (!items[i].isEmpty() && !items[i + 1].isEmpty())
            params.insert(items[i], items[i + 1]);
    }
    return params;
}

QList<BindingObject> bindingsOf(const QJsonArray &entries)
{
    const auto ieee = [](const QJsonValue &value) { return textOf(value).remove(':').toLower(); };
    QList<BindingObject> bindings;
    for (const QJsonValue entry : entries) {
        bindings.append(BindingObject{.srcDeviceIEEEAddress = ieee(entry["source"]),
                                      .srcEndPoint = numberOf(entry["source_ep"]),
                                      .clusterID = numberOf(entry["source_cluster"]),
                                      .dstDeviceAddress = numberOf(entry["destination_id"]),
                                      .dstDeviceIEEEAddress = ieee(entry["destination"]),
                                      .dstEndPoint = numberOf(entry["destination_ep"])});
    }
    return bindings;
}

QList<BindingObject> bindingsOf(const QStringList &bytes, quint32 count)
{
    constexpr quint32 MODE_IEEE = 3;

    qsizetype next = 0;
    const auto digits = [&](int length) {
        QString joined;
        for (int i = 0; i < length; ++i)
            joined += bytes.value(next++).rightJustified(2, '0');
        return joined;
    };
    const auto number = [&](int length) { return Reply::hexValue(digits(length)); };

    QList<BindingObject> bindings;
    while (quint32(bindings.size()) < count) {
        BindingObject binding;
        binding.srcDeviceIEEEAddress = digits(IEEE_BYTES);
        binding.srcEndPoint = number(1);
        binding.clusterID = number(2);
        if (number(1) == MODE_IEEE) {
            binding.dstDeviceIEEEAddress = digits(IEEE_BYTES);
            binding.dstEndPoint = number(1);
        } else {
            binding.dstDeviceAddress = number(2);
        }
        if (next > bytes.size())
            break;
        bindings.append(binding);
    }
    return bindings;
}

} // namespace

QList<Device> NodeMgmt::getDeviceList(const Reply &reply)
{
    QList<Device> devices = reply.records(1, &Device::deviceAddress);
    std::reverse(devices.begin(), devices.end());
    return devices;
}

QList<Device> NodeMgmt::getDeviceList2(const Reply &reply)
{
    // A refusal without a list must not pass for a home without devices.
    const QString text = reply.accepted() ? reply.textOr(1, {}) : reply.text(1);
    const QJsonDocument document = Reply::parseJson(text);
    if (!document.isArray())
        return salvageDevices(text);

    QList<Device> devices;
    for (const QJsonArray nodes = itemsOf(document.array()); const QJsonValue node : nodes) {
        if (node.isObject())
            devices.append(deviceOf(node.toObject()));
    }
    return devices;
}

void NodeMgmt::setNodeData(Device &device, const Reply &reply, const CoordinatorDescriptors &coordinators)
{
    device = {.deviceAddress = reply.hex(1),
              .deviceIEEEAddress = reply.text(2).rightJustified(qsizetype(2) * IEEE_BYTES, '0'),
              .deviceDescriptor = reply.hex(3),
              .userDescriptor = reply.text(4),
              .neighbors = reply.list(5),
              .modelId = givenModel(reply.text(7)),
              .devicePicture = reply.text(9),
              .deviceCategory = reply.text(10),
              .deviceName = reply.name(8),
              .Params = paramsOf(reply.textOr(11, {}))};
    if (device.deviceName.isEmpty() && coordinators.contains(device.userDescriptor))
        device.deviceName = "New Gateway " + QString::number(device.deviceAddress, 16);
}

PermitJoinInfo NodeMgmt::getPermitJoinResponse(const Reply &reply)
{
    return {.duration = reply.hexAsDecimalText(1)};
}

std::optional<QJsonObject> NodeMgmt::getNodeHistoryResponse(const Reply &reply)
{
    return Reply::parseObject(reply.textOr(1, {}), JSON_COMPLAINT);
}

ClusterObject NodeMgmt::getClusterResponse(const Reply &signal)
{
    return {.deviceAddress = signal.hex(1),
            .mode = signal.hex(0),
            .endPoint = signal.hex(2),
            .clusterID = signal.hex(3),
            .cmdID = signal.hex(4),
            .status = signal.hex(5),
            .payload = signal.bytes(6)};
}

std::optional<quint32> NodeMgmt::getNodeAddress(const Reply &signal)
{
    return signal.optionalHex(0);
}

std::optional<RegisterTable> NodeMgmt::getRegisterNodeResponse(const Reply &signal)
{
    const std::optional<QJsonObject> json = Reply::parseObject(signal.textOr(1, {}), JSON_COMPLAINT);
    if (!json)
        return std::nullopt;

    RegisterTable table;
    for (const QJsonArray keys = itemsOf(json->value("keys")); const QJsonValue entry : keys)
        table.keys.append(RegisterTable::Entry{.ieee = textOf(entry["ieee"]), .key = textOf(entry["key"])});
    return table;
}

BindTable NodeMgmt::getBindTableResponse(const Reply &signal)
{
    BindTable table{.Address = signal.optionalHex(0)};
    if (signal.text(1).contains("entries")) {
        const std::optional<QJsonObject> json = Reply::parseObject(signal.text(1), JSON_COMPLAINT);
        if (!json)
            throw Reply::Unreadable("The binding table is not JSON");
        table.Bindings = bindingsOf(itemsOf(json->value("entries")));
        if (!table.Bindings.isEmpty())
            table.BindCountResponse = quint32(table.Bindings.size());
    } else {
        table.BindCount = signal.optionalHex(1);
        table.StartIndex = signal.optionalHex(2);
        table.BindCountResponse = signal.optionalHex(3);
        table.Bindings = bindingsOf(signal.list(4), table.BindCountResponse.value_or(0));
    }
    return table;
}
