#pragma once

#include "platform/Timer.h"
#include "platform/Trace.h"
#include "qkFramework/Controllers/ListWalk.h"

/// The first record with that id, or null.
template<typename Record, typename Id>
Record *findRecord(QList<Record> &records, Id Record::*idField, std::type_identity_t<Id> id)
{
    const auto found = std::ranges::find(records, id, idField);
    return found == records.end() ? nullptr : &*found;
}

/// One of the `GatewayLists`, with the walk that renews it. The walk fills a draft, which replaces the
/// list only when it is complete; a change that the gateway confirms meanwhile is made to both.
///
/// A walk that gave up is made again, since the change that called for it may have been made meanwhile
/// and nothing else would read the list: after a silence once the gateway answers again, and after a
/// refusal a little later, as a busy gateway refuses for a while. So is the last walk after a change that
/// the gateway did not confirm, once it answers after a silence: a change that met it may have been made
/// late, when the editor that sent it is gone.
template<typename Record, typename Id, Id Record::*ID_FIELD>
class CachedList
{
    Q_DISABLE_COPY_MOVE(CachedList)

public:
    CachedList(GatewayChannel &channel, QList<Record> &records, Event<> changed)
        : m_channel(channel)
        , m_records(records)
        , m_changed(changed)
        , m_walk(channel, [this](ListWalk::End end) { endWalk(end); })
    {
        // After the views' own readings again, which a walk under way then serves.
        channel.whenHeardAgain(&m_rewalk, [this] { walkAgain(); });
    }

    bool isWalking() const { return m_walk.isRunning(); }
    /// Walks the list, or, while a walk is under way, walks it again once that one has ended: what the
    /// running walk has read may be older than the change that calls for this one.
    void walk(const char *title, ListWalk::Step first, ListWalk::Timing timing = ListWalk::Timing::Timed)
    {
        if (isWalking())
            m_nextWalk = WalkPlan{title, std::move(first), timing};
        else
            startWalk(title, std::move(first), timing);
    }
    /// Supersedes a walk that is under way.
    void startWalk(const char *title, ListWalk::Step first, ListWalk::Timing timing = ListWalk::Timing::Timed)
    {
        m_nextWalk.reset();
        beginWalk({title, std::move(first), timing});
    }

    QList<Record> &draft() { return m_draft; }
    Record *drafted(Id id) { return findRecord(m_draft, ID_FIELD, id); }

    /// Makes `blanks` the draft, and gives the steps that fill them: `request(id)` asks for one record and
    /// `fill(record, reply)` reads it, giving further steps or nothing.
    template<typename MakeRequest, typename Fill>
    ListWalk::Steps fillDraft(QList<Record> blanks, MakeRequest request, Fill fill)
    {
        m_draft = std::move(blanks);
        ListWalk::Steps steps;
        for (const Record &blank : std::as_const(m_draft)) {
            const Id id = blank.*ID_FIELD;
            const auto read = [this, id, fill](const Reply &reply) -> ListWalk::Steps {
                if constexpr (std::is_void_v<std::invoke_result_t<Fill, Record &, const Reply &>>) {
                    fill(*drafted(id), reply);
                    return {};
                } else {
                    return fill(*drafted(id), reply);
                }
            };
            steps.push_back({request(id), read, [this, id] { return !drafted(id); }});
        }
        return steps;
    }

    Record *find(Id id) { return findRecord(m_records, ID_FIELD, id); }

    template<typename Change>
    void update(Id id, Change change)
    {
        for (Record *record : {find(id), drafted(id)}) {
            if (record)
                change(*record);
        }
    }

    void replace(const Record &record)
    {
        update(record.*ID_FIELD, [&](Record &cached) { cached = record; });
    }

    void add(const Record &record)
    {
        remove(record.*ID_FIELD);
        m_records.append(record);
        if (isWalking())
            m_draft.append(record);
    }

    void remove(Id id)
    {
        for (QList<Record> *records : {&m_records, &m_draft}) {
            if (const Record *record = findRecord(*records, ID_FIELD, id))
                records->removeAt(record - records->constData());
        }
    }

    /// Sends a request that changes the list; `done` learns whether the gateway made the change.
    void change(const QString &request, std::function<void(bool accepted)> done)
    {
        m_channel.change(request, [this, done = std::move(done)](bool accepted) {
            if (!accepted)
                walkAgainWhenHeard();
            done(accepted);
        });
    }

    /// Sends a request that adds a record; `done` gets its id, if the gateway made it.
    void add(const QString &request, std::function<void(std::optional<int> id)> done)
    {
        m_channel.add(request, [this, done = std::move(done)](std::optional<int> id) {
            if (!id)
                walkAgainWhenHeard();
            done(id);
        });
    }

    /// For a change sent otherwise, which the gateway did not confirm.
    void unconfirmed() { walkAgainWhenHeard(); }

    /// Sends a request that removes the record, and announces the list whatever comes of it.
    void requestRemoval(Id id, const QString &request)
    {
        change(request, [this, id](bool accepted) {
            if (accepted)
                remove(id);
            announce();
        });
    }

    /// Sends a request that changes the record as `change` does. Whatever comes of it, the list is
    /// announced if it holds the record.
    template<typename Change>
    void requestChange(Id id, const QString &request, Change edit)
    {
        change(request, [this, id, edit](bool accepted) {
            if (accepted)
                update(id, edit);
            if (find(id))
                announce();
        });
    }

    /// Sends a request that stores the record anew, and announces the list whatever comes of it.
    void requestReplacement(const Record &record, const QString &request)
    {
        change(request, [this, record](bool accepted) {
            if (accepted)
                replace(record);
            announce();
        });
    }

    /// Reads a record again with `fill(record, reply)`, and announces the list if it holds the record.
    /// `title` is for the trace.
    template<typename Fill>
    void requestRefresh(const char *title, Id id, const QString &request, Fill fill)
    {
        m_channel.fetch(request, Urgency::Own, [this, title, id, fill](const Reply &reply) {
            const bool listed = find(id) != nullptr;
            update(id, [&](Record &record) { fill(record, reply); });
            if (listed) {
                qCDebug(trace) << title;
                announce();
            }
        });
    }

    void clear()
    {
        m_records.clear();
        m_draft.clear();
    }

    /// Raises the list's event; false when that has destroyed the controller.
    bool announce() { return m_channel.raise(m_changed); }

private:
    void endWalk(ListWalk::End end)
    {
        QList<Record> draft = std::exchange(m_draft, {});
        if (end == ListWalk::End::Complete) {
            m_records = std::move(draft);
            if (!announce())
                return;
        } else {
            m_givenUp = m_running;
            if (end == ListWalk::End::Refused)
                m_retry.startOnce(ListWalk::RETRY_AFTER_REFUSAL, [this] { walkAgain(); });
        }
        if (std::optional<WalkPlan> next = std::exchange(m_nextWalk, std::nullopt))
            beginWalk(std::move(*next));
    }

    struct WalkPlan
    {
        const char *title;
        ListWalk::Step first;
        ListWalk::Timing timing;
    };

    void beginWalk(WalkPlan plan)
    {
        m_givenUp.reset();
        m_retry.stop();
        m_running = plan;
        m_walk.start(plan.title, std::move(plan.first), plan.timing);
    }

    /// Only the gateway's answering again after a silence walks it: a refusal is an answer of its own.
    void walkAgainWhenHeard()
    {
        if (!m_givenUp)
            m_givenUp = m_running;
    }

    void walkAgain()
    {
        if (m_givenUp && !isWalking())
            beginWalk(*m_givenUp);
    }

    GatewayChannel &m_channel;
    QList<Record> &m_records;
    const Event<> m_changed;
    QList<Record> m_draft;
    ListWalk m_walk;
    std::optional<WalkPlan> m_running;
    std::optional<WalkPlan> m_nextWalk;
    std::optional<WalkPlan> m_givenUp; ///< The walk that gave up last, until another begins.
    Timer m_retry;
    QObject m_rewalk; ///< Owns the wait for the gateway to be heard again.
};
