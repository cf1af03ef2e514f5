/*
 * Builds the commands that read and write cluster attributes, and finds attribute values in the
 * frames that come back. A search makes the head bytes that precede a value, lets the payload
 * reader find each place after them, and decodes the number there by its data type. Reports and
 * read replies differ only in the success byte within that head, so each search must use the head
 * that fits.
 */
#include "shared/processors/Zcl.h"

namespace zcl {

namespace {

constexpr quint8 INT64 = 0x2F;

QList<qint64> valuesAfter(const PayloadReader &payload, const Bytes &head, quint8 type)
{
    QList<qint64> values;
    // A record whose value can't be read, such as one cut off at the end, is skipped and the
    // search goes on.
    for (const qsizetype index : payload.indexesAfter(head)) {
        if (const auto value = valueAt(payload, index, type))
            values.append(*value);
    }
    return values;
}

std::optional<qint64> lastOf(const QList<qint64> &values)
{
    if (values.isEmpty())
        return std::nullopt;
    return values.last();
}

} // namespace

// The low three bits of these types hold the size less one: UINT48 is 0x25, 0x25 % 8 is 5, so it
// takes 6 bytes.
int attributeLength(quint32 typeId)
{
    // Plain data, bitmaps, unsigned and signed integers each come in the sizes one to eight.
    if ((typeId >= 0x08 && typeId <= 0x0F) || (typeId >= BITMAP8 && typeId <= INT64))
        return int(typeId % 8) + 1;

    // These types don't follow that pattern. A type that is missing here gets 0 from `value()`.
    static const QHash<quint32, int> OTHERS{
        {0x10, 1},  {0x30, 1},  {0x31, 2},  {0x38, 2},  {0xE8, 2},  {0xE9, 2},  {0x39, 4},  {0xE0, 4},
        {0xE1, 4},  {0xE2, 4},  {0xEA, 4},  {0x3A, 8},  {0xF0, 8},  {0xF1, 16}, {0x41, -1}, {0x42, -1},
        {0x43, -1}, {0x44, -1}, {0x48, -1}, {0x4C, -1}, {0x50, -1}, {0x51, -1},
    };
    return OTHERS.value(typeId);
}

std::optional<qint64> valueAt(const PayloadReader &payload, qsizetype index, quint8 type)
{
    const int length = attributeLength(type);
    // The signed integers are one unbroken block of type codes, from 0x28 to 0x2F.
    const bool isSigned = type >= INT8 && type <= INT64;
    return isSigned ? payload.signedAt(index, length) : payload.unsignedAt(index, length);
}

Bytes Attribute::reportHead() const
{
    // For id 0x050B and type 0x29 this gives the bytes 05 0B 29.
    return bigEndian(id, 2) + Bytes{type};
}

Bytes Attribute::replyHead() const
{
    return bigEndian(id, 2) + Bytes{SUCCESS, type};
}

Bytes Attribute::typed(qint64 value) const
{
    return Bytes{type} + bigEndian(value, attributeLength(type));
}

Bytes Attribute::record(qint64 value) const
{
    return bigEndian(id, 2) + typed(value);
}

Command read(const QList<quint16> &attributeIds, quint8 mode)
{
    // The count is a single byte, so a command can name at most 255 attributes.
    Bytes payload{quint8(attributeIds.size())};
    for (const quint16 id : attributeIds)
        payload += bigEndian(id, 2);
    return {mode, READ_ATTRIBUTES, payload};
}

Command write(const QList<std::pair<Attribute, qint64>> &values, quint8 mode)
{
    Bytes payload{quint8(values.size())};
    for (const auto &[attribute, value] : values)
        payload += attribute.record(value);
    return {mode, WRITE_ATTRIBUTES, payload};
}

Command command(quint8 id, Bytes payload)
{
    return {FrameMode::CLUSTER_COMMAND, id, std::move(payload)};
}

QList<qint64> findAll(const ClusterObject &frame, Attribute attribute)
{
    if (frame.cmdID != READ_REPLY && frame.cmdID != REPORT)
        return {};
    // The command decides which head to look for. `findReplied` and `findReported` leave that
    // choice to their callers, who have only a payload.
    const Bytes head = frame.cmdID == REPORT ? attribute.reportHead() : attribute.replyHead();
    return valuesAfter(PayloadReader::of(frame), head, attribute.type);
}

std::optional<qint64> find(const ClusterObject &frame, Attribute attribute)
{
    return lastOf(findAll(frame, attribute));
}

std::optional<qint64> findReplied(const PayloadReader &payload, Attribute attribute)
{
    return lastOf(valuesAfter(payload, attribute.replyHead(), attribute.type));
}

std::optional<qint64> findReported(const PayloadReader &payload, Attribute attribute)
{
    return lastOf(valuesAfter(payload, attribute.reportHead(), attribute.type));
}

std::optional<int> firstValueByte(const ClusterObject &frame)
{
    if (frame.cmdID != READ_REPLY && frame.cmdID != REPORT)
        return std::nullopt;
    // The value follows two bytes of id and one of type, hence index 3; a reply has the success
    // byte as well, hence 4.
    return PayloadReader::of(frame).byte(frame.cmdID == REPORT ? 3 : 4);
}

} // namespace zcl
