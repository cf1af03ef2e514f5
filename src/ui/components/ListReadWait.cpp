#include "ui/components/ListReadWait.h"

#include "shared/controllers/CommunicationsController.h"

using Events = VelluneCommunicationEvent;

void ListReadWait::start(const QStringList &reads, Told told)
{
    finish();
    m_reads = reads;
    m_told = std::move(told);
    m_limit.startOnSending(reads, silent(), [this] { conclude(BoundedWait::NOT_SENT); });
    auto &communications = CommunicationsController::Instance();
    // A list is read request by request, each asked once the one before is answered: every one that
    // leaves has its own limit, so that a long reading on a slow link is not told unanswered while the
    // gateway answers all along.
    communications.subscribe(Events::REQUEST_SENT, &m_failures, [this](const QString &method) {
        if (m_reads.contains(method) && !m_limit.isQueued())
            m_limit.start(silent());
    });
    // The link tells silence, or a request that never left, before it fails the request: what fails
    // without either was answered, with an error.
    const auto failing = [this](const char *outcome) {
        return [this, outcome](const QString &method) {
            if (m_reads.contains(method))
                conclude(outcome);
        };
    };
    communications.subscribe(Events::REQUEST_UNANSWERED, &m_failures, failing(BoundedWait::NO_ANSWER));
    communications.subscribe(Events::REQUEST_UNSENT, &m_failures, failing(BoundedWait::NOT_SENT));
    communications.subscribe(Events::REQUEST_FAILED, &m_failures, failing(REFUSED));
}

Timer::Callback ListReadWait::silent()
{
    return [this] { conclude(BoundedWait::NO_ANSWER); };
}

void ListReadWait::finish()
{
    m_limit.finish();
    m_told = nullptr;
    if (CommunicationsController::hasInstance())
        CommunicationsController::Instance().unsubscribeAll(&m_failures);
}

void ListReadWait::conclude(const char *outcome)
{
    const Told told = std::move(m_told);
    finish();
    if (told)
        told(outcome);
}
