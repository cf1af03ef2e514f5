#include "ui/components/ListReadWait.h"

#include "shared/controllers/CommunicationsController.h"

using Events = VelluneCommunicationEvent;

void ListReadWait::start(const QStringList &reads, Told told)
{
    finish();
    m_reads = reads;
    m_told = std::move(told);
    m_limit.startOnSending(
        reads, [this] { conclude(BoundedWait::NO_ANSWER); }, [this] { conclude(BoundedWait::NOT_SENT); });
    auto &communications = CommunicationsController::Instance();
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
