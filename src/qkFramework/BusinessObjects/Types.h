#pragma once

#include <QList>
#include <QMap>
#include <QString>

/// A cluster payload, an attribute value or a scene state.
using Bytes = QList<quint8>;

using DeviceParams = QMap<QString, QString>;

/// The id of a record that the gateway has not stored yet.
inline constexpr int UNSAVED_ID = -1;

/// An address, endpoint or cluster that has not been chosen. The records hold these in 32 bits, wider
/// than on the wire, to leave room for this mark.
inline constexpr quint32 UNSET = 0xFFFFFFFF;

/// The device address of a condition or effect that has no device.
inline constexpr quint32 NO_DEVICE = 0xFFFF;
