/*
 * Turns numbers and text into byte lists and numbers back again: 0x1234 with length 2 becomes 12
 * 34, and a greater length pads with zeros in front.
 */
#include "simulator/Bytes.h"

namespace sim {

Bytes bigEndian(quint64 value, int length)
{
    Bytes bytes(length);
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= 8)
        *byte = quint8(value);
    return bytes;
}

quint64 fromBigEndian(const Bytes &bytes)
{
    quint64 value = 0;
    for (const quint8 byte : bytes)
        value = value << 8 | byte;
    return value;
}

Bytes counted(const QString &text)
{
    const QByteArray characters = text.toLatin1();
    return Bytes{quint8(characters.size())} + Bytes(characters.begin(), characters.end());
}

} // namespace sim
