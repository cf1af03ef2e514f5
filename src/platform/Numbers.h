#pragma once

#include <QStringView>

#include <optional>

/// The integer that `text` starts with, after white space and a sign: "12 V" gives 12. In base 16 a
/// "0x" is allowed. None when there is no digit or the number doesn't fit.
std::optional<qint64> leadingInteger(QStringView text, int base = 10);

/// The integer that is all of `text`, but for white space around it.
std::optional<qint64> wholeInteger(QStringView text, int base = 10);

/// The finite decimal number that is all of `text`, but for white space around it.
std::optional<double> wholeNumber(QStringView text);
