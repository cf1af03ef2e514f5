#include "simulator/gateway/Reply.h"

#include "platform/Xml.h"
#include "simulator/gateway/Request.h"

#include <QJsonDocument>

namespace sim {
namespace {

void appendArguments(XmlElement &packet, const QStringList &texts)
{
    XmlElement arguments = packet.appendChild("Arguments");
    for (const QString &text : texts)
        arguments.appendChild("Argument", text);
}

} // namespace

QString wireText(const QString &text)
{
    return text;
}

QString wireText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString wireText(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QByteArray Reply::packet(const Request &request) const
{
    XmlElement packet = XmlElement::create("zbpPacketResponse");
    packet.appendChild("Object", request.object);
    packet.appendChild("methodName", request.method);
    if (error.isEmpty())
        appendArguments(packet, arguments);
    if (request.id)
        packet.appendChild("id", *request.id);
    if (!error.isEmpty())
        packet.appendChild("error", error);
    return packet.toString().toUtf8();
}

QByteArray signalPacket(const QString &name, const QStringList &arguments)
{
    XmlElement packet = XmlElement::create("zbpPacketSignal");
    packet.appendChild("signalName", name);
    appendArguments(packet, arguments);
    return packet.toString().toUtf8();
}

} // namespace sim
