#pragma once

#include <QLoggingCategory>

/// The console trace: `qCDebug(trace) << ...` for what happens, `qCWarning(trace)` for what went
/// wrong. Never pass it a password, PIN, digest or key.
Q_DECLARE_LOGGING_CATEGORY(trace)
