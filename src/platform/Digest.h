#pragma once

#include <QString>

/// The form in which passwords and PINs are stored and sent: 40 lower-case hexadecimal digits of the
/// SHA-1 over the low byte of each UTF-16 code unit. Gateways compute it the same way.
QString sha1Text(QStringView text);

/// The first character of `text` that the digest can't tell apart from others, its code being beyond
/// Latin-1; empty when there is none.
QString unkeptByDigest(QStringView text);
