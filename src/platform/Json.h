#pragma once

#include <QJsonValue>

/// Whether a peer's value counts as true: all do but a missing one, null, false, 0 and the empty text.
bool isTruthy(const QJsonValue &value);
