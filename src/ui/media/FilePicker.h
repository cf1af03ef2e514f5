#pragma once

#include "ui/models/FormField.h"
#include "ui/models/RowModel.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// Browses the device's folders for a file, in the app's own look. It lists a folder's subfolders, then
/// its files that match the patterns, and ends in `chosen` or `cancelled`.
class FilePicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The platform's media devices own the picker")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString folder READ folder NOTIFY changed)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY changed)
    Q_PROPERTY(QString filterText READ filterText NOTIFY changed)
    Q_PROPERTY(AbstractRowModel *entries READ entries CONSTANT)
    /// The folder shown, or the path that the user is typing.
    Q_PROPERTY(FormField *path READ path CONSTANT)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)

public:
    FilePicker();

    /// Opens on `folder`, or on the nearest folder above it that exists.
    void show(const QString &folder, const QString &description, const QStringList &patterns);

    bool isOpen() const { return m_open; }
    /// In the platform's notation.
    QString folder() const;
    bool canGoUp() const;
    QString filterText() const;
    AbstractRowModel *entries() { return &m_entries; }
    FormField *path() const { return m_path; }
    /// Why the typed path led nowhere.
    QString problem() const { return m_problem; }

    /// Enters a folder, or chooses a file.
    Q_INVOKABLE void openEntry(int index);
    Q_INVOKABLE void goUp();
    /// Goes to the folder that `path` names, relative to the one shown, or chooses the file.
    Q_INVOKABLE void goToPath();
    Q_INVOKABLE void cancel();

signals:
    void changed();
    void chosen(const QString &path);
    void cancelled();

private:
    struct Entry
    {
        QString name;
        bool isFolder = false;
        QString path;
    };

    void enter(const QString &path);
    void choose(const QString &path);

    RowModel<Entry> m_entries;
    FormField *const m_path = new FormField(this);
    QString m_problem;
    QString m_folder;
    QString m_description;
    QStringList m_patterns;
    bool m_open = false;
};
