#pragma once

#include "shared/events/CommunicationStateChange.h"
#include "ui/components/BoundedWait.h"

#include <QObject>

/// Passes on the changes of the connection's state. A connection without a usable address has no outcome,
/// so one that has had none after 20 s is reported as a connection error.
class ConnectionWatch : public QObject
{
public:
    using Handler = std::function<void(const CommunicationStateChange &)>;

    explicit ConnectionWatch(Handler onChange, QObject *parent = nullptr);

private:
    void limitAttempt();
    void onStateChange(const CommunicationStateChange &change);

    Handler m_onChange;
    BoundedWait m_attempt;
};
