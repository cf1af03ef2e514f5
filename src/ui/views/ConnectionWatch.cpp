/*
 * Relays the connection's state changes to one handler and limits each attempt in time, so that an
 * attempt without an outcome still reaches the handler, as an ON_CONNECTIONERROR made here.
 */
#include "ui/views/ConnectionWatch.h"

#include "shared/controllers/CommunicationsController.h"

ConnectionWatch::ConnectionWatch(Handler onChange, QObject *parent)
    : QObject(parent)
    , m_onChange(std::move(onChange))
{
    auto &controller = CommunicationsController::Instance();
    controller.subscribe(VelluneCommunicationEvent::ON_COMMUNICATION_START, this,
                         &ConnectionWatch::limitAttempt);
    controller.subscribe(VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE, this,
                         &ConnectionWatch::onStateChange);
}

void ConnectionWatch::limitAttempt()
{
    m_attempt.start([this] { m_onChange({CommunicationState::ON_CONNECTIONERROR}); });
}

void ConnectionWatch::onStateChange(const CommunicationStateChange &change)
{
    // A changed source begins another attempt, so the limit starts again. Other states count as an
    // outcome and end it.
    if (change.State == CommunicationState::ON_CONNECTION_SOURCE_CHANGED)
        limitAttempt();
    else
        m_attempt.finish();
    m_onChange(change);
}
