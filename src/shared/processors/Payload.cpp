#include "shared/processors/Payload.h"

#include "shared/processors/Command.h"

#include <algorithm>

quint8 toByte(double value)
{
    return value > 0 ? quint8(std::min(value, 255.0)) : 0;
}

qint16 toInt16(double value)
{
    return qint16(std::clamp(value, -32768.0, 32767.0));
}

quint16 toUInt16(double value)
{
    return value > 0 ? quint16(std::min(value, 65535.0)) : 0;
}

Bytes bigEndian(qint64 value, int length)
{
    Bytes bytes;
    for (int shift = 8 * (length - 1); shift >= 0; shift -= 8)
        bytes.append(quint8(value >> std::min(shift, 63)));
    return bytes;
}

PayloadReader::PayloadReader(Bytes bytes)
    : m_bytes(std::move(bytes))
{}

PayloadReader PayloadReader::of(const ClusterObject &frame)
{
    const bool hasCode = frame.mode & FrameMode::MANUFACTURER_SPECIFIC;
    return PayloadReader(hasCode ? frame.payload.mid(2) : frame.payload);
}

std::optional<int> PayloadReader::byte(qsizetype index) const
{
    if (!holds(index, 1))
        return std::nullopt;
    return m_bytes[index];
}

std::optional<qint64> PayloadReader::unsignedAt(qsizetype index, int length) const
{
    if (length < 1 || length > 8 || !holds(index, length))
        return std::nullopt;
    quint64 value = 0;
    for (int offset = 0; offset < length; ++offset)
        value = value << 8 | m_bytes[index + offset];
    return qint64(value);
}

std::optional<qint64> PayloadReader::signedAt(qsizetype index, int length) const
{
    const auto value = unsignedAt(index, length);
    if (!value)
        return std::nullopt;
    const int unusedBits = 64 - 8 * length;
    return *value << unusedBits >> unusedBits;
}

QString PayloadReader::textAt(qsizetype index, qsizetype length) const
{
    QString text;
    for (qsizetype offset = 0; offset < length && holds(index + offset, 1); ++offset)
        text += QChar(int(m_bytes[index + offset]));
    return text;
}

bool PayloadReader::matches(qsizetype index, const Bytes &expected) const
{
    return holds(index, expected.size())
           && std::equal(expected.begin(), expected.end(), m_bytes.begin() + index);
}

std::optional<int> PayloadReader::byteAfter(const Bytes &head) const
{
    return startsWith(head) ? byte(head.size()) : std::nullopt;
}

QList<qsizetype> PayloadReader::indexesAfter(const Bytes &head) const
{
    QList<qsizetype> indexes;
    for (qsizetype index = 0; index < size(); ++index) {
        if (matches(index, head))
            indexes.append(index + head.size());
    }
    return indexes;
}

bool PayloadReader::holds(qsizetype index, qsizetype length) const
{
    return index >= 0 && length <= size() - index;
}
