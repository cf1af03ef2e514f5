#include "simulator/gateway/Request.h"

#include "platform/Xml.h"

#include <QRegularExpression>

namespace sim {
namespace {

constexpr QStringView GATEWAY_ID_MARK = u"$hid$";

QString envelopeFaultOf(const XmlElement &packet)
{
    // Only a login may name a gateway, or come without an id, as the reachability probe does.
    static const QRegularExpression loginLayout("^Object methodName Arguments( hid)?( id)?$");
    static const QRegularExpression usualLayout("^Object methodName( Arguments)? id$");

    QStringList names;
    for (const XmlElement &child : packet.children())
        names.append(child.name());
    const bool isLogin = packet.child("methodName").text() == "Sys_Authenticate";
    if (!(isLogin ? loginLayout : usualLayout).match(names.join(' ')).hasMatch())
        return "wrong elements: " + names.join(", ");

    const XmlElement arguments = packet.child("Arguments");
    if (arguments.children().size() != arguments.children("Argument").size())
        return "stray element among the arguments";

    const XmlElement hid = packet.child("hid");
    if (hid && (hid.attribute("type") != "string" || !hid.text().startsWith(GATEWAY_ID_MARK)))
        return "malformed hid";
    return {};
}

} // namespace

std::optional<Request> Request::parse(const QByteArray &message)
{
    const XmlElement packet = XmlElement::parse(message);
    if (packet.name() != "zbpPacket")
        return std::nullopt;

    Request request{.object = packet.child("Object").text(),
                    .method = packet.child("methodName").text(),
                    .envelopeFault = envelopeFaultOf(packet),
                    .text = message};
    if (const XmlElement arguments = packet.child("Arguments")) {
        request.arguments.emplace();
        for (const XmlElement &argument : arguments.children("Argument")) {
            request.arguments->append(
                {argument.attribute("type"), argument.attribute("base"), argument.text()});
        }
    }
    if (const QString hid = packet.child("hid").text(); hid.startsWith(GATEWAY_ID_MARK))
        request.gatewayId = hid.mid(GATEWAY_ID_MARK.size());
    if (const XmlElement id = packet.child("id"))
        request.id = id.text();
    return request;
}

QStringList Request::values() const
{
    QStringList texts;
    for (const Argument &argument : arguments.value_or(QList<Argument>()))
        texts.append(argument.text);
    return texts;
}

} // namespace sim
