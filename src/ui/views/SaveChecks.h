#pragma once

#include <QString>

#include <limits>

/// What must hold before a form goes to the gateway. Each tells the user when it gives false.
///
/// A refusal of what was typed is titled `INVALID` and its text starts with the field's label, as the
/// form shows it, and a colon: "Local port: please write a number from 1 to 65535."
namespace SaveChecks {

inline constexpr auto INVALID = "Invalid data";

/// `item` is what bears the name: "device", "area".
bool isName(const QString &text, const QString &item);
/// The name as the gateway keeps it, and lists it after the save: a request carries each of its values
/// without the blanks at their ends.
QString storedName(const QString &text);
/// A host name, or an IPv4 or IPv6 address; an IPv4 one is a single device's (`isHostAddress`).
bool isHost(const QString &text, const QString &field);
/// An IPv4 address.
bool isAddress(const QString &text, const QString &field);
/// An IPv4 address that one device can have: not 0.0.0.0 or 255.255.255.255, nor, given the `mask` of its
/// subnet, the subnet's own address or its broadcast address.
bool isHostAddress(const QString &text, const QString &field, const QString &mask = {});
bool isSubnetMask(const QString &text, const QString &field);
bool isPort(const QString &text, const QString &field);
/// Decimal digits alone, from `lowest` to `highest`. A number field takes whatever is typed, a sign or an
/// exponent too, so that this refuses it rather than the field changing it unseen.
bool isWholeNumber(const QString &text, const QString &field, qint64 lowest,
                   qint64 highest = std::numeric_limits<qint64>::max());
/// A new password or PIN, each of whose characters the gateway's digest keeps.
bool isSecret(const QString &text, const QString &field);
/// Else tells that nothing was `done`: "saved", "sent".
bool isConnected(const QString &done = "saved");
void tellNotConnected(const QString &done);

} // namespace SaveChecks
