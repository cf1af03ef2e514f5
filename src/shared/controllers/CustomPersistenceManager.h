#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/// A named key-value store: one JSON file in the data folder, opened at first use.
class CustomPersistenceManager
{
public:
    static constexpr auto DEFAULT_SHARED_OBJECT_NAME = "FXAppCache";

    explicit CustomPersistenceManager(const QString &folder,
                                      const QString &name = DEFAULT_SHARED_OBJECT_NAME);

    /// Opens the store; true once it is open. A damaged file is set aside and the store starts empty. A
    /// file that can't be read is left alone: the store reads as empty and takes nothing until it can.
    bool load();

    /// Null when the key is missing.
    QJsonValue getProperty(const QString &key);
    void setProperty(const QString &key, const QJsonValue &value);
    void clear();

    /// Writes the store, unless the file holds the same already; false when that fails or it isn't open.
    bool save();

private:
    bool setDamagedFileAside() const;

    QString m_path;
    std::optional<QJsonObject> m_values;
    bool m_changed = false;
};
