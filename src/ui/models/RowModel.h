#pragma once

#include "ui/models/AbstractRowModel.h"

#include <QSet>

#include <algorithm>
#include <functional>

/// A list of plain values for a QML view. Each role is a member or a function of the row, and the first
/// role identifies a row.
///
///     RowModel<Area> m_areas{{"areaId", &Area::areaID},
///                            {"name", [](const Area &area) { return area.areaName.trimmed(); }}};
template<typename Row>
class RowModel : public AbstractRowModel
{
public:
    struct Role
    {
        template<typename Getter>
        Role(const char *roleName, Getter getter)
            : name(roleName)
            , read([getter](const Row &row) { return QVariant::fromValue(std::invoke(getter, row)); })
        {}

        QByteArray name;
        std::function<QVariant(const Row &)> read;
    };

    RowModel(std::initializer_list<Role> roles)
        : m_roles(roles)
    {}

    const QList<Row> &rows() const { return m_rows; }

    /// Null for an index that has no row, as QML may pass while a delegate is going.
    const Row *at(qsizetype index) const { return index >= 0 && index < count() ? &m_rows[index] : nullptr; }

    /// Rows that stay keep their delegates, and with them the focus and the scroll position.
    void setRows(const QList<Row> &rows)
    {
        QSet<QString> wanted;
        for (const Row &row : rows)
            wanted.insert(keyOf(row));
        for (int index = count() - 1; index >= 0; --index) {
            if (!wanted.contains(keyOf(m_rows[index])))
                dropRows(index, index);
        }

        int index = 0;
        for (; index < rows.size() && index < count(); ++index)
            place(rows[index], index);
        if (index < rows.size())
            addRows(index, rows.mid(index));
        else if (index < count())
            dropRows(index, count() - 1);
    }

    /// Changes one row: `m_rows.update(index, [](Row &row) { row.enabled = false; })`.
    template<typename Change>
    void update(qsizetype index, Change change)
    {
        if (!at(index))
            return;
        change(m_rows[index]);
        emit dataChanged(this->index(int(index)), this->index(int(index)));
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Row *row = at(index.row());
        const int column = role - Qt::UserRole;
        return row && column >= 0 && column < m_roles.size() ? m_roles[column].read(*row) : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (const Role &role : m_roles)
            names.insert(Qt::UserRole + int(names.size()), role.name);
        return names;
    }

private:
    QString keyOf(const Row &row) const { return m_roles.first().read(row).toString(); }

    void place(const Row &row, int index)
    {
        const QString key = keyOf(row);
        const auto found = std::find_if(m_rows.cbegin() + index, m_rows.cend(),
                                        [&](const Row &other) { return keyOf(other) == key; });
        if (found == m_rows.cend()) {
            addRows(index, {row});
            return;
        }
        if (const int from = int(found - m_rows.cbegin()); from != index) {
            beginMoveRows({}, from, from, {}, index);
            m_rows.move(from, index);
            endMoveRows();
        }
        update(index, [&](Row &shown) { shown = row; });
    }

    void addRows(int index, const QList<Row> &rows)
    {
        beginInsertRows({}, index, index + int(rows.size()) - 1);
        for (const Row &row : rows)
            m_rows.insert(index++, row);
        endInsertRows();
    }

    void dropRows(int first, int last)
    {
        beginRemoveRows({}, first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
    }

    QList<Role> m_roles;
    QList<Row> m_rows;
};
