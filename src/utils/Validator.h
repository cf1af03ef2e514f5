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

} // namespace Validator
