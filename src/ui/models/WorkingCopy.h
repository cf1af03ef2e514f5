#pragma once

#include <utility>

/// The record that an editor changes, beside the record as it was opened: for a new record, with what the
/// editor filled in by itself.
template<typename Record>
class WorkingCopy
{
public:
    explicit WorkingCopy(Record record = {})
        : m_original(record)
        , m_copy(std::move(record))
    {}

    Record &operator*() { return m_copy; }
    const Record &operator*() const { return m_copy; }
    Record *operator->() { return &m_copy; }
    const Record *operator->() const { return &m_copy; }

    const Record &original() const { return m_original; }
    bool isChanged() const { return m_copy != m_original; }

    /// The copy counts as unchanged from here on.
    void markSaved() { m_original = m_copy; }
    /// `saved` is the record as stored from here on; the copy keeps what differs from it.
    void markSaved(Record saved) { m_original = std::move(saved); }

private:
    Record m_original;
    Record m_copy;
};
