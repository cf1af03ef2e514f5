#pragma once

#include <QStringView>

/// Compares dotted versions part by part: -1 when `a` is older than `b`, 0 when equal, 1 when newer.
/// A part counts as its leading digits (0 without any). When all shared parts are equal the shorter
/// version is the older, so 1.2 is older than 1.2.0.
int compareVersion(QStringView a, QStringView b);
