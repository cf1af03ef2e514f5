#include "simulator/gateway/Call.h"

#include "simulator/Gateway.h"

namespace sim {

Call::Call(Gateway &gateway, Link &link, QStringList values)
    : gateway(gateway)
    , link(link)
    , m_values(std::move(values))
{}

QList<quint16> Call::words()
{
    QList<quint16> result;
    for (const QString &element : text().mid(1).chopped(1).split(',', Qt::SkipEmptyParts))
        result.append(element.toUShort());
    return result;
}

Bytes Call::bytes()
{
    const QList<quint16> elements = words();
    return {elements.begin(), elements.end()};
}

Reply Call::item(Reply reply) const
{
    if (gateway.firmware.repeatsArguments) {
        for (const QString &value : m_values)
            reply.arguments.append(wireText(value.toUInt()));
    }
    return reply;
}

} // namespace sim
