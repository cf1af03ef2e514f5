#pragma once

#include "platform/Digest.h"
#include "platform/Xml.h"
#include "support/TestClock.h"

#include <QTcpSocket>

namespace packets {

inline QString argument(const QString &type, const QString &text, bool withBase = true)
{
    return QString(R"(<Argument type="%1"%2>%3</Argument>)")
        .arg(type, withBase && type != "string" ? R"( base="10")" : "", text);
}

inline QString packet(const QString &object, const QString &method, const QString &body = {})
{
    return QString("<zbpPacket><Object>%1</Object><methodName>%2</methodName>%3<id>7</id></zbpPacket>")
        .arg(object, method, body);
}

inline QString request(const QString &object, const QString &method, const QString &arguments)
{
    return packet(object, method, "<Arguments>" + arguments + "</Arguments>");
}

inline QString login(const QString &password, const QString &hid = {})
{
    return request("ZBP_System", "Sys_Authenticate", argument("string", sha1Text(password)))
        .replace("<id>", hid + "<id>");
}

} // namespace packets

/// A peer that writes packets by hand, so that it can send what the app never would.
class RawClient
{
public:
    RawClient(TestClock &clock, quint16 port)
        : m_clock(clock)
    {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        m_socket.waitForConnected();
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }

    /// Sends a message and gives what comes back at once.
    QStringList ask(const QString &message)
    {
        m_socket.write(message.toUtf8() + '\0');
        return received();
    }

    /// The whole messages since the last look, each as its arguments or its error. A signal has its name
    /// in front.
    QStringList received()
    {
        m_clock.settle();
        QByteArrayList messages = (m_rest + m_socket.readAll()).split('\0');
        m_rest = messages.takeLast();

        QStringList summaries;
        for (const QByteArray &message : messages) {
            const XmlElement packet = XmlElement::parse(message);
            QStringList words{packet.child("signalName").text(), packet.child("error").text()};
            words.removeAll("");
            for (const XmlElement &argument : packet.descendants("Argument"))
                words.append(argument.text());
            summaries.append(words.join('|'));
        }
        return summaries;
    }

    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

private:
    TestClock &m_clock;
    QTcpSocket m_socket;
    QByteArray m_rest;
};
