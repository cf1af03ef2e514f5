#pragma once

#include "qkFramework/BusinessObjects/ClusterObject.h"

#include <QString>

#include <optional>

/// The integer part of `value`, held to 0..255.
quint8 toByte(double value);

/// The integer part of `value`, held to what 16 bits can carry.
qint16 toInt16(double value);
quint16 toUInt16(double value);

/// The low `length` bytes of `value`, most significant first; two's complement when it is negative.
Bytes bigEndian(qint64 value, int length);

/// Reads the bytes of a reply, a condition or an effect. What lies beyond their end reads as none.
class PayloadReader
{
public:
    explicit PayloadReader(Bytes bytes);

    /// A frame's payload, without the manufacturer code if its mode says that it starts with one.
    static PayloadReader of(const ClusterObject &frame);

    qsizetype size() const { return m_bytes.size(); }

    std::optional<int> byte(qsizetype index) const;

    // Numbers of one to eight bytes, most significant first.
    std::optional<qint64> unsignedAt(qsizetype index, int length) const;
    std::optional<qint64> signedAt(qsizetype index, int length) const;

    /// Up to `length` characters, one a byte.
    QString textAt(qsizetype index, qsizetype length) const;

    bool matches(qsizetype index, const Bytes &expected) const;
    bool startsWith(const Bytes &expected) const { return matches(0, expected); }

    /// The byte behind `head`, when the bytes start with that.
    std::optional<int> byteAfter(const Bytes &head) const;

    /// The index right behind each occurrence of `head`, in order.
    QList<qsizetype> indexesAfter(const Bytes &head) const;

private:
    bool holds(qsizetype index, qsizetype length) const;

    Bytes m_bytes;
};
