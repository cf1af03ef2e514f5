#pragma once

#include "platform/Xml.h"

#include <QStringList>

/// Builds the text of one request packet, argument by argument. It checks no ranges.
class Request
{
public:
    /// Gateways expect a few numbers without the `base` attribute that the others have.
    enum class Base { Ten, Omitted };

    Request(const char *object, const char *methodName);

    /// Gives a request without values an empty `Arguments` element instead of none.
    Request &emptyArguments();

    Request &string(const QString &value);
    Request &uchar(qint64 value, Base base = Base::Ten);
    Request &ushort(qint64 value);
    Request &uint(qint64 value, Base base = Base::Ten);
    Request &uint(const QString &digits);

    template<typename Number>
    Request &byteArray(const QList<Number> &values)
    {
        return argument("QByteArray", listText(values), Base::Ten);
    }

    template<typename Number>
    Request &ushortVector(const QList<Number> &values)
    {
        return argument("QVector<ushort>", listText(values), Base::Ten);
    }

    /// Names the gateway that a mediator is to relay to. It follows the arguments.
    Request &hid(const QString &gatewayId);

    QString text() const { return wireText(m_packet); }

    /// A packet as the gateway expects it: every markup character that is data is a character reference,
    /// the quotes in texts and ">" in attribute values included.
    static QString wireText(const XmlElement &packet);

private:
    template<typename Number>
    static QString listText(const QList<Number> &values)
    {
        QStringList texts;
        for (const Number value : values)
            texts.append(QString::number(value));
        return '[' + texts.join(',') + ']';
    }

    XmlElement &arguments();
    Request &argument(const char *type, const QString &value, Base base);

    XmlElement m_packet;
    XmlElement m_arguments;
};
