#pragma once

#include <QString>

/// The checks that forms apply to typed text.
namespace Validator {

/// True when the text has *more* than `minimum` characters.
bool validateLenght(const QString &text, qsizetype minimum = 0);

/// Only asks for a dot, so that host names pass too.
bool validateIPAddress(const QString &text);

bool validateEmail(const QString &text);

/// An IPv4 or IPv6 address, or a host name: labels of letters, digits and inner hyphens, joined by dots.
bool validateHost(const QString &text);

/// A name that has more than blanks.
bool validateName(const QString &text);

/// Four numbers from 0 to 255, joined by dots: "192.168.1.20".
bool validateIPv4Address(const QString &text);

/// An IPv4 address whose bits are all ones and then all zeros: "255.255.255.0".
bool validateSubnetMask(const QString &text);

/// A port that a socket can take, from 1 to 65535.
bool validatePort(const QString &text);

} // namespace Validator
