/*
 * Lists one folder at a time and lets the user walk to a file. Clicks, goUp() and typed paths all
 * end in enter(), which rebuilds the list, or in choose(), which closes the picker and reports the
 * file. An opened picker ends with one signal, chosen or cancelled.
 */
#include "ui/media/FilePicker.h"

#include <QDir>
#include <QFileInfo>

// The path comes first because RowModel identifies rows by their first role.
FilePicker::FilePicker()
    : m_entries{{"path", &Entry::path}, {"name", &Entry::name}, {"isFolder", &Entry::isFolder}}
{}

void FilePicker::show(const QString &folder, const QString &description, const QStringList &patterns)
{
    m_description = description;
    m_patterns = patterns;
    m_open = true;
    QString existing = QDir(folder).absolutePath();
    // Climbs until a folder exists: for /a/b/c with only /a present it stops at /a. The root test
    // ends the loop where there is nothing above.
    while (!QFileInfo(existing).isDir() && !QDir(existing).isRoot())
        existing = QFileInfo(existing).path();
    enter(existing);
}

QString FilePicker::folder() const
{
    return QDir::toNativeSeparators(m_folder);
}

bool FilePicker::canGoUp() const
{
    return !QDir(m_folder).isRoot();
}

QString FilePicker::filterText() const
{
    return QString("%1 (%2)").arg(m_description, m_patterns.join(' '));
}

void FilePicker::openEntry(int index)
{
    if (const Entry *entry = m_entries.at(index))
        entry->isFolder ? enter(entry->path) : choose(entry->path);
}

void FilePicker::goUp()
{
    QDir above(m_folder);
    if (above.cdUp())
        enter(above.absolutePath());
}

void FilePicker::goToPath()
{
    const QString path = QDir::fromNativeSeparators(m_path->text().trimmed());
    // A relative path is resolved against the folder shown; an absolute one is taken as typed.
    const QFileInfo typed(QDir(m_folder).absoluteFilePath(path));
    if (typed.isDir()) {
        // Entering also clears an earlier problem and resets the typed text.
        enter(typed.absoluteFilePath());
    } else if (typed.isFile() && QDir::match(m_patterns, typed.fileName())) {
        choose(typed.absoluteFilePath());
    } else {
        m_problem = QString("There is no folder or %1 there.").arg(m_description.toLower());
        emit changed();
    }
}

void FilePicker::cancel()
{
    // A second cancel, or one after a choice, emits nothing.
    if (!std::exchange(m_open, false))
        return;
    emit changed();
    emit cancelled();
}

// Hidden entries stay hidden, as in the platform's own picker.
void FilePicker::enter(const QString &path)
{
    // Done first, as `path` may refer to a row of m_entries, which setRows() replaces below.
    m_folder = QDir::cleanPath(path);
    const QDir dir(m_folder);
    QList<Entry> rows;
    const auto add = [&rows](const QFileInfoList &found, bool isFolder) {
        for (const QFileInfo &info : found)
            rows.append({info.fileName(), isFolder, info.absoluteFilePath()});
    };
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;
    // Folders are added before files, so each group is sorted by itself.
    add(dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, order), true);
    add(dir.entryInfoList(m_patterns, QDir::Files, order), false);
    m_entries.setRows(rows);
    m_path->reset(folder());
    m_problem.clear();
    emit changed();
}

void FilePicker::choose(const QString &path)
{
    // Closed before `chosen` is emitted, so a cancel() from a receiver has no effect.
    m_open = false;
    emit changed();
    emit chosen(path);
}
