#include "ui/components/BoundedWait.h"

#include "shared/controllers/CommunicationsController.h"

using Events = VelluneCommunicationEvent;

void BoundedWait::start(Timer::Callback onExpired, Milliseconds limit)
{
    finish();
    m_timer.startOnce(limit, std::move(onExpired));
}

BoundedWait::Awaited BoundedWait::awaiting(const QStringList &methods)
{
    return [methods](const QString &method) { return methods.isEmpty() || methods.contains(method); };
}

void BoundedWait::startOnSending(const QStringList &methods, Timer::Callback onExpired,
                                 Timer::Callback onUnsent, Milliseconds limit)
{
    startOnSending(awaiting(methods), std::move(onExpired), std::move(onUnsent), limit);
}

void BoundedWait::startOnSending(Awaited awaited, Timer::Callback onExpired, Timer::Callback onUnsent,
                                 Milliseconds limit)
{
    auto &communications = CommunicationsController::Instance();
    if (!communications.IsConnected()) {
        start(std::move(onExpired), limit);
        return;
    }
    finish();
    m_awaited = std::move(awaited);
    m_onExpired = std::move(onExpired);
    m_onUnsent = std::move(onUnsent);
    m_limit = limit;
    m_queued = true;
    // What settles a request tells that it has left, should the wait have begun after it did.
    for (const Event<QString> left : {Events::REQUEST_SENT, Events::REQUEST_ANSWERED}) {
        communications.subscribe(left, &m_link, [this](const QString &method) {
            if (m_awaited(method))
                countFromNow();
        });
    }
    // What meets silence or an error has left.
    for (const Event<QString> failed : {Events::REQUEST_UNANSWERED, Events::REQUEST_FAILED}) {
        communications.subscribe(failed, &m_link, [this](const QString &method) {
            if (m_awaited(method))
                countFromNow();
        });
    }
    communications.subscribe(Events::REQUEST_UNSENT, &m_link,
                             [this](const QString &method) { whenUnsent(method); });
    // A link that has answered and holds nothing more has nothing of the wait's to send: its request was
    // never queued. A link that goes fails what it holds, which tells nothing of the link to come.
    communications.subscribe(Events::REQUEST_ANSWERED, &m_link, [this](const QString &) {
        if (!CommunicationsController::Instance().holdsRequests())
            countFromNow();
    });
    // Once the caller has sent what it waits for.
    m_queueCheck.startOnce(0ms, [this] {
        if (!CommunicationsController::Instance().holdsRequests())
            countFromNow();
    });
}

// The link fails what it holds as it goes, or what finds no link at its turn, before it leaves: the wait's
// own request was among them, or goes after them, unsent either way.
void BoundedWait::whenUnsent(const QString &method)
{
    if (!m_awaited(method))
        return;
    if (!m_onUnsent) {
        countFromNow();
        return;
    }
    const Timer::Callback unsent = std::exchange(m_onUnsent, nullptr);
    finish();
    unsent();
}

void BoundedWait::countFromNow()
{
    m_queueCheck.stop();
    CommunicationsController::Instance().unsubscribeAll(&m_link);
    m_queued = false;
    m_onUnsent = nullptr;
    m_timer.startOnce(m_limit, std::exchange(m_onExpired, nullptr));
}

void BoundedWait::finish()
{
    m_timer.stop();
    m_queueCheck.stop();
    m_queued = false;
    m_onExpired = nullptr;
    m_onUnsent = nullptr;
    if (CommunicationsController::hasInstance())
        CommunicationsController::Instance().unsubscribeAll(&m_link);
}
