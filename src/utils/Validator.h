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

/// A number written in decimal digits alone, with no sign, point or exponent, from `lowest` to `highest`.
bool validateWholeNumber(const QString &text, qint64 lowest, qint64 highest);

/// Three pairs of hexadecimal digits, in either case, joined by dots: "1A.2B.3C".
bool validateInsteonId(const QString &text);

/// Why a dotted IPv4 address can't be one device's own. Host names and IPv6 addresses are not examined.
enum class AddressFault {
    None,
    /// 0.0.0.0: no address at all.
    Unspecified,
    /// 255.255.255.255: every device of the local network.
    Broadcast,
    /// Given a mask, the address of the subnet itself: "192.168.1.0" with "255.255.255.0".
    SubnetItself,
    /// Given a mask, every device of the subnet: "192.168.1.255" with "255.255.255.0".
    SubnetBroadcast,
};

/// `mask` is a subnet mask, or empty where the form has none. A mask that leaves fewer than two host bits
/// has no address to spare for the subnet and its broadcast.
AddressFault hostAddressFault(const QString &text, const QString &mask = {});

/// Both are IPv4 addresses in the same subnet of `mask`.
bool validateSameSubnet(const QString &address, const QString &other, const QString &mask);

} // namespace Validator
