#pragma once

#include "simulator/Bytes.h"
#include "simulator/gateway/Reply.h"

namespace sim {

class Gateway;
class Link;

/// What a handler works with. It reads the arguments one after another; they have been checked against
/// the method's signature. Mind that only braces, not a function call, evaluate from left to right.
class Call
{
public:
    Call(Gateway &gateway, Link &link, QStringList values);

    QString text() { return m_values.at(m_next++); }
    quint32 number() { return text().toUInt(); }
    quint16 word() { return quint16(number()); }
    quint8 byte() { return quint8(number()); }
    bool flag() { return number() != 0; }
    QList<quint16> words();
    Bytes bytes();

    /// `reply` as the answer to a request for one item: followed by the request's own arguments.
    Reply item(Reply reply) const;

    Gateway &gateway;
    Link &link;

private:
    QStringList m_values;
    qsizetype m_next = 0;
};

} // namespace sim
