#pragma once

#include "platform/Http.h"
#include "platform/Timer.h"

#include <QObject>
#include <QStringList>

/// The limit on a wait for a peer that has no time-out of its own, so that no spinner lasts for ever.
/// A view has one built in: see `View::beginWait`.
///
/// A wait for the gateway counts from when its request leaves (`startOnSending`). The link sends one
/// request at a time, so on a slow link a request may wait in its queue for longer than the limit, and
/// nothing can have gone unanswered meanwhile. Such a wait ends all the same: a request that has left
/// gets its answer or meets the link's own time-out, and one still queued fails when the link goes.
class BoundedWait
{
public:
    static constexpr Milliseconds LIMIT = 20s;
    /// For an HTTP request, which is to fail by itself first, after its limit on silence.
    static constexpr Milliseconds REQUEST_LIMIT = HttpRequest::SILENCE_LIMIT + 1s;
    static constexpr char NO_ANSWER[] = "No answer received, please try again.";
    /// Of a wait whose request was still queued when the link went.
    static constexpr char NOT_SENT[] = "Not connected. Nothing was sent, please connect to a Gateway.";

    using Awaited = std::function<bool(const QString &method)>;

    /// Starting again restarts the time.
    void start(Timer::Callback onExpired, Milliseconds limit = LIMIT);
    /// The time starts once a request of `methods`, or any request when there are none, has left for the
    /// gateway; at once when there is no link to send it over, and once the link holds no request, as
    /// when the wait's own was never queued. Should the link go while none of the requests has left, so
    /// that nothing was sent and nothing can have met silence, the wait ends with `onUnsent` in place of
    /// `onExpired`: every caller says how it tells that, as it must never be told as a silence.
    void startOnSending(const QStringList &methods, Timer::Callback onExpired, Timer::Callback onUnsent,
                        Milliseconds limit = LIMIT);
    /// The same for the requests whose method names `awaited` accepts.
    void startOnSending(Awaited awaited, Timer::Callback onExpired, Timer::Callback onUnsent,
                        Milliseconds limit = LIMIT);
    void finish();
    /// Also while the request is still queued.
    bool isActive() const { return m_timer.isActive() || m_queued; }
    /// No request that it waits for has left yet, so none can have met silence.
    bool isQueued() const { return m_queued; }

private:
    static Awaited awaiting(const QStringList &methods);
    void countFromNow();
    void whenUnsent(const QString &method);

    Timer m_timer;
    Timer m_queueCheck;
    Awaited m_awaited;
    Timer::Callback m_onExpired;
    Timer::Callback m_onUnsent;
    Milliseconds m_limit = LIMIT;
    bool m_queued = false;
    QObject m_link; ///< Owns the subscriptions to the link's events.
};
