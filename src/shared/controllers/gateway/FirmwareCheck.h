#pragma once

#include "platform/Event.h"

class QByteArray;
struct FirmwareVersion;

/// What the maker's firmware list means for a gateway: the event that tells of an update, of none, or of
/// an unreadable list.
Event<> checkFirmwareList(const QByteArray &list, const FirmwareVersion &installed);
