#pragma once

#include "shared/processors/Command.h"
#include "shared/processors/Payload.h"

#include <optional>

/// The ZigBee Cluster Library in the gateway's layout: lists have a count, numbers their high byte first.
namespace zcl {

enum GeneralCommand : quint8 {
    READ_ATTRIBUTES = 0x00,
    READ_REPLY = 0x01,
    WRITE_ATTRIBUTES = 0x02,
    WRITE_REPLY = 0x04,
    REPORT = 0x0A,
    DEFAULT_RESPONSE = 0x0B,
};

enum DataType : quint8 {
    BOOLEAN = 0x10,
    BITMAP8 = 0x18,
    BITMAP16 = 0x19,
    UINT8 = 0x20,
    UINT16 = 0x21,
    UINT24 = 0x22,
    UINT32 = 0x23,
    UINT48 = 0x25,
    INT8 = 0x28,
    INT16 = 0x29,
    INT24 = 0x2A,
    ENUM8 = 0x30,
    STRING = 0x42,
};

constexpr quint8 SUCCESS = 0x00;

/// The bytes that a value of a data type takes: -1 when that varies, 0 for an unknown type.
int attributeLength(quint32 typeId);

/// The number of that type at `index`, with its sign if the type has one.
std::optional<qint64> valueAt(const PayloadReader &payload, qsizetype index, quint8 type);

struct Attribute
{
    quint16 id = 0;
    quint8 type = 0;

    Bytes reportHead() const; ///< id, type
    Bytes replyHead() const;  ///< id, success, type

    Bytes typed(qint64 value) const;  ///< type, value
    Bytes record(qint64 value) const; ///< id, type, value
};

Command read(const QList<quint16> &attributeIds, quint8 mode = FrameMode::ATTRIBUTES);
Command write(const QList<std::pair<Attribute, qint64>> &values, quint8 mode = FrameMode::ATTRIBUTES);
Command command(quint8 id, Bytes payload = {});

/// The values of every whole record of that attribute in a read reply or a report, in order.
QList<qint64> findAll(const ClusterObject &frame, Attribute attribute);

/// The last of them.
std::optional<qint64> find(const ClusterObject &frame, Attribute attribute);

// The value of the last whole record in the form of a read reply, or of a report, whatever the command.
std::optional<qint64> findReplied(const PayloadReader &payload, Attribute attribute);
std::optional<qint64> findReported(const PayloadReader &payload, Attribute attribute);

/// The value of the frame's first record, taken as one byte whatever its attribute and type.
std::optional<int> firstValueByte(const ClusterObject &frame);

} // namespace zcl
