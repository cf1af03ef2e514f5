#pragma once

#include <QList>

#include <algorithm>

namespace sim {

/// Records with an `id`, in the order added. An id is never given out twice.
template<typename Record>
class Table
{
public:
    Table() = default;
    Table(std::initializer_list<Record> records)
    {
        for (const Record &record : records)
            add(record);
    }

    /// A record whose id is 0 gets the next free one. Returns the id.
    quint16 add(Record record)
    {
        if (record.id == 0)
            record.id = m_nextId;
        m_nextId = std::max<quint16>(m_nextId, record.id + 1);
        m_records.append(record);
        return record.id;
    }

    /// -1 when there is no such record.
    qsizetype indexOf(quint16 id) const { return ids().indexOf(id); }

    Record *find(quint16 id)
    {
        const auto found = std::ranges::find(m_records, id, &Record::id);
        return found == m_records.end() ? nullptr : &*found;
    }

    bool remove(quint16 id)
    {
        return m_records.removeIf([id](const Record &record) { return record.id == id; }) > 0;
    }

    bool move(quint16 id, qsizetype position)
    {
        const qsizetype from = indexOf(id);
        if (from < 0 || position >= size())
            return false;
        m_records.move(from, position);
        return true;
    }

    QList<quint16> ids() const
    {
        QList<quint16> result;
        for (const Record &record : m_records)
            result.append(record.id);
        return result;
    }

    const QList<Record> &all() const { return m_records; }
    qsizetype size() const { return m_records.size(); }
    void clear() { m_records.clear(); }
    auto begin() { return m_records.begin(); }
    auto end() { return m_records.end(); }

    bool operator==(const Table &other) const { return m_records == other.m_records; }

private:
    QList<Record> m_records;
    quint16 m_nextId = 26; // From the first id on, decimal and hexadecimal differ.
};

} // namespace sim
