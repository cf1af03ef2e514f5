/*
 * Holds one JSON object in memory on behalf of its file. Reads and changes go through load(),
 * which parses the file on the first successful call. A change only marks the store as changed and
 * reaches the disk with the next save(); clear() is the exception and saves by itself.
 */
#include "shared/controllers/CustomPersistenceManager.h"

#include "platform/Trace.h"
#include "utils/Files.h"

#include <QDir>
#include <QJsonDocument>

CustomPersistenceManager::CustomPersistenceManager(const QString &folder, const QString &name)
    : m_path(QDir(folder).filePath(name + ".json"))
{}

bool CustomPersistenceManager::load()
{
    if (m_values)
        return true;

    // With no file the document stays null, its object() is empty, and the store opens empty.
    QJsonDocument document;
    if (QFile::exists(m_path)) {
        const std::optional<QByteArray> content = readFile(m_path);
        if (!content) {
            qCWarning(trace) << "Cannot read" << m_path;
            return false;
        }
        document = QJsonDocument::fromJson(*content);
        if (!document.isObject() && !setDamagedFileAside())
            return false;
    }
    m_values = document.object();
    return true;
}

bool CustomPersistenceManager::setDamagedFileAside() const
{
    // Tries .damaged, then .damaged-2, .damaged-3 and so on, because QFile::rename doesn't
    // overwrite an existing file.
    QString target = m_path + ".damaged";
    for (int number = 2; QFile::exists(target); ++number)
        target = m_path + ".damaged-" + QString::number(number);

    const bool moved = QFile::rename(m_path, target);
    qCWarning(trace) << m_path
                     << (moved ? "is damaged and was moved to" : "is damaged and cannot be moved to")
                     << target;
    return moved;
}

QJsonValue CustomPersistenceManager::getProperty(const QString &key)
{
    return load() && m_values->contains(key) ? m_values->value(key) : QJsonValue();
}

void CustomPersistenceManager::setProperty(const QString &key, const QJsonValue &value)
{
    // Null on a missing key equals what getProperty returns, so it changes nothing.
    if (!load() || getProperty(key) == value)
        return;
    if (value.isNull())
        m_values->remove(key);
    else
        m_values->insert(key, value);
    m_changed = true;
}

void CustomPersistenceManager::clear()
{
    if (!load())
        return;
    m_values = QJsonObject();
    m_changed = true;
    save();
}

bool CustomPersistenceManager::save()
{
    // After a failed write m_changed stays set, so the next save() tries again.
    if (!m_values || (m_changed && !writePrivateFile(m_path, QJsonDocument(*m_values).toJson())))
        return false;
    m_changed = false;
    return true;
}
