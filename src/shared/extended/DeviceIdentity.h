#pragma once

#include "qkFramework/BusinessObjects/Device.h"

#include <QString>

#include <optional>

/// The addresses that are printed on devices, made from the gateway's IEEE address text.
namespace DeviceIdentity {

/// "ZigBee MAC ID: 0A:1B:..." or "INSTEON ID: 11:AA:22"; none for a very short or an all-zero address.
std::optional<QString> parseMAC(QString address);

/// "X10 Address: A2".
std::optional<QString> extractX10Address(const QString &address);

/// "5A69 6742 ...": a key in groups of four digits, so that a line breaks only between them.
QString keyInGroups(const QString &key);

/// "IP address: 192.168.1.9:80", for a device that is reached over the home network; none without a host.
std::optional<QString> ipAddress(const QString &host, const QString &port);

/// The address printed on the device: an X10 address, an INSTEON ID or a ZigBee MAC ID, as above.
std::optional<QString> printedAddress(const Device &device);

/// What `printedAddress` gives for a module added by its house and unit codes, as "A2".
QString x10Module(const QString &code);
/// What `printedAddress` gives for a module added by its INSTEON id, as "1A.2B.3C".
std::optional<QString> insteonModule(QString id);

} // namespace DeviceIdentity
