#pragma once

#include "platform/EventSource.h"

#include <QList>

#include <variant>

/// Records the payloads of one event for as long as it lives.
template<typename Payload>
class EventLog : public QObject
{
public:
    using Entry = std::conditional_t<std::is_void_v<Payload>, std::monostate, Payload>;

    EventLog(EventSource &source, Event<Payload> event)
    {
        if constexpr (std::is_void_v<Payload>)
            source.subscribe(event, this, [this] { m_entries.append(Entry()); });
        else
            source.subscribe(event, this, [this](const Entry &payload) { m_entries.append(payload); });
    }

    const QList<Entry> &all() const { return m_entries; }
    qsizetype count() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear() { m_entries.clear(); }

    /// Throws, and so fails the test, when nothing was heard.
    const Entry &last() const
    {
        if (isEmpty())
            throw std::out_of_range("The event was not raised");
        return m_entries.last();
    }

private:
    QList<Entry> m_entries;
};
