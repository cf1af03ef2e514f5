#pragma once

#include <QString>

/// The checks that forms apply to typed text.
namespace Validator {

/// True when the text has *more* than `minimum` characters.
bool validateLenght(const QString &text, qsizetype minimum = 0);

/// Only asks for a dot, so that host names pass too.
bool validateIPAddress(const QString &text);

bool validateEmail(const QString &text);

} // namespace Validator
