#include "qkFramework/Communications/Request.h"

Request::Request(const char *object, const char *methodName)
    : m_packet(XmlElement::create("zbpPacket"))
{
    m_packet.appendChild("Object", object);
    m_packet.appendChild("methodName", methodName);
}

Request &Request::emptyArguments()
{
    arguments();
    return *this;
}

Request &Request::string(const QString &value)
{
    return argument("string", value, Base::Omitted);
}

Request &Request::uchar(qint64 value, Base base)
{
    return argument("uchar", QString::number(value), base);
}

Request &Request::ushort(qint64 value)
{
    return argument("ushort", QString::number(value), Base::Ten);
}

Request &Request::uint(qint64 value, Base base)
{
    return argument("uint", QString::number(value), base);
}

Request &Request::uint(const QString &digits)
{
    return argument("uint", digits, Base::Ten);
}

Request &Request::hid(const QString &gatewayId)
{
    m_packet.appendChild("hid", ("$hid$" + gatewayId).trimmed()).setAttribute("type", "string");
    return *this;
}

XmlElement &Request::arguments()
{
    if (!m_arguments)
        m_arguments = m_packet.appendChild("Arguments");
    return m_arguments;
}

Request &Request::argument(const char *type, const QString &value, Base base)
{
    XmlElement element = arguments().appendChild("Argument", value.trimmed());
    element.setAttribute("type", type);
    if (base == Base::Ten)
        element.setAttribute("base", "10");
    return *this;
}

QString Request::wireText(const XmlElement &packet)
{
    // The XML library already writes "&" and "<" everywhere, ">" in texts and '"' in attribute values as
    // references, so what stays plain outside a tag is a text and what stays between quotes a value.
    const QString plain = packet.toString();
    QString text;
    text.reserve(plain.size() + plain.size() / 8);
    enum { Content, Tag, Value } place = Content;
    for (const QChar character : plain) {
        if (place == Content && character == '"')
            text += "&quot;";
        else if (place != Tag && character == '\'')
            text += "&apos;";
        else if (place == Value && character == '>')
            text += "&gt;";
        else
            text += character;

        if (character == '<' && place == Content)
            place = Tag;
        else if (character == '>' && place == Tag)
            place = Content;
        else if (character == '"' && place != Content)
            place = place == Tag ? Value : Tag;
    }
    return text;
}
