/*
 * Formats packets for the debug trace. The three writers put the packet between two dotted rules,
 * and its text comes from masked(), which GenericSocket also uses for the errors it logs. Whether
 * to mask is decided by the packet's method or signal name alone, not by its values.
 */
#include "qkFramework/Communications/PacketTrace.h"

#include "platform/Clock.h"
#include "platform/Trace.h"

#include <array>

namespace {

// A reply may repeat its request's arguments at any position, so these lose all their values. The node
// methods are here because device parameters hold camera passwords.
constexpr std::array SECRET_BEARERS{
    "Sys_Authenticate",      "Sys_SetPassword",      "Sys_GetPin",           "Sys_SetPin",
    "Sys_GetDYNSettings",    "Sys_SetDYNSettings",   "Sys_GetMailSettings",  "Sys_SetMailSettings",
    "Node_GetNode",          "Node_GetAllNodesJson", "Node_ManualAddDevice", "Node_AddManualDevice",
    "Node_SetDeviceParams",  "Node_SetDeviceParam",  "Node_RegisterNode",    "Node_GetApsLinkKeyTable",
    "Node_GetApsLinkKeyRsp",
};

QString nameOf(const XmlElement &packet)
{
    return packet.child(packet.name() == "zbpPacketSignal" ? "signalName" : "methodName").text();
}

bool mayHoldSecret(const XmlElement &packet)
{
    // A packet without a name can't be looked up in the list, so it counts as one that may hold a
    // secret.
    const QString name = nameOf(packet);
    return name.isEmpty()
           || std::ranges::any_of(SECRET_BEARERS, [&](const char *bearer) { return name == bearer; });
}

QString framed(const XmlElement &packet)
{
    const QString rule(47, '.');
    return '\n' + rule + '\n' + PacketTrace::masked(packet) + '\n' + rule + '\n';
}

QString now()
{
    return Clock::now().toString(Qt::ISODateWithMs);
}

} // namespace

void PacketTrace::request(const XmlElement &packet)
{
    qCDebug(trace).noquote() << "\nInside Vellune Controller:: " + nameOf(packet) + "\nTime Sent: " + now()
                                    + framed(packet);
}

void PacketTrace::reply(const XmlElement &packet)
{
    qCDebug(trace).noquote() << "\nInside Vellune Controller - Method Rsp:: " + nameOf(packet)
                                    + framed(packet);
}

void PacketTrace::signal(const XmlElement &packet)
{
    qCDebug(trace).noquote() << "\nInside Vellune Controller - Signal Rsp:: " + nameOf(packet)
                                    + "\nTime Received: " + now() + framed(packet);
}

QString PacketTrace::masked(const XmlElement &packet)
{
    if (!mayHoldSecret(packet))
        return packet.toString();

    // The masking writes into the elements, so it works on a copy and the caller's packet keeps
    // its values.
    const XmlElement copy = packet.clone();
    // A reply's first argument is its status, which stays readable: a reply with 0 and a PIN shows
    // 0 and ***. Requests, signals and replies with an error lose every argument.
    const bool startsWithStatus = copy.name() == "zbpPacketResponse" && !copy.child("error");
    for (const XmlElement &arguments : copy.children("Arguments")) {
        for (XmlElement argument : arguments.children().mid(startsWithStatus ? 1 : 0))
            argument.setText("***");
    }
    return copy.toString();
}
