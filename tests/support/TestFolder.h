#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <QVariantMap>

/// A data folder of a test's own, removed with everything in it.
class TestFolder : public QTemporaryDir
{
public:
    /// Adds to `settings.ini`, which an app reads when it is made: {{"mediator/host", "127.0.0.1"}}.
    void writeSettings(const QVariantMap &values) const
    {
        QSettings settings(filePath("settings.ini"), QSettings::IniFormat);
        for (const auto &[key, value] : values.asKeyValueRange())
            settings.setValue(key, value);
    }
};
