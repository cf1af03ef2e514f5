#pragma once

#include <QList>
#include <QString>

namespace sim {

using Bytes = QList<quint8>;

/// The low `length` bytes of `value`, most significant first.
Bytes bigEndian(quint64 value, int length);

/// The number in `bytes`, most significant first.
quint64 fromBigEndian(const Bytes &bytes);

/// A length byte, then a byte for each character.
Bytes counted(const QString &text);

} // namespace sim
