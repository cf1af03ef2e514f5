#include "simulator/gateway/BindTable.h"

#include "simulator/Gateway.h"

namespace sim {
namespace {

constexpr quint8 GROUP_DESTINATION = 1;
constexpr quint8 IEEE_DESTINATION = 3;

Bytes ieeeOf(const Gateway &gateway, quint16 address)
{
    const Device *device = gateway.findDevice(address);
    return bigEndian(device ? device->node.ieee : 0, 8);
}

QString withColons(const Bytes &bytes)
{
    const QByteArray raw(reinterpret_cast<const char *>(bytes.constData()), bytes.size());
    return QString::fromLatin1(raw.toHex(':').toUpper());
}

QJsonObject jsonEntry(const Gateway &gateway, const Binding &binding)
{
    QJsonObject entry{{"source", withColons(ieeeOf(gateway, binding.source))},
                      {"source_ep", binding.sourceEndpoint},
                      {"source_cluster", binding.cluster}};
    if (binding.toGroup) {
        entry["destination_id"] = binding.destination;
    } else {
        entry["destination"] = withColons(ieeeOf(gateway, binding.destination));
        entry["destination_ep"] = binding.destinationEndpoint;
    }
    return entry;
}

Bytes record(const Gateway &gateway, const Binding &binding)
{
    Bytes bytes = ieeeOf(gateway, binding.source);
    bytes << binding.sourceEndpoint << bigEndian(binding.cluster, 2);
    if (binding.toGroup)
        bytes << GROUP_DESTINATION << bigEndian(binding.destination, 2);
    else
        bytes << IEEE_DESTINATION << ieeeOf(gateway, binding.destination) << binding.destinationEndpoint;
    return bytes;
}

} // namespace

QStringList bindTable(const Gateway &gateway, const Device &source, quint16 start)
{
    const quint16 address = source.node.address;
    QList<Binding> all = gateway.home.bindings;
    all.removeIf([=](const Binding &binding) { return binding.source != address; });
    const QList<Binding> page = all.mid(start);

    if (gateway.firmware.bindTableForm == BindTableForm::Json) {
        QJsonArray entries;
        for (const Binding &binding : page)
            entries.append(jsonEntry(gateway, binding));
        return wireTexts(address, QJsonObject{{"entries", entries}});
    }

    Bytes records;
    for (const Binding &binding : page)
        records += record(gateway, binding);
    return wireTexts(address, all.size(), start, page.size(), records);
}

} // namespace sim
