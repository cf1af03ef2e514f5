#pragma once

#include <QJsonValue>

/// Whether a peer's value counts as true: all do but a missing one, null, false, 0 and the empty text.
bool isTruthy(const QJsonValue &value);

/// A text as it is, and a number or flag written out, since peers mix them up. Empty for anything else.
QString textOf(const QJsonValue &value);
