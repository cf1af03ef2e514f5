#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

/// Real time. It wakes the event loop only when a timer is due.
class SystemClock final : public Clock
{
public:
    SystemClock();

private:
    QDateTime wallTime() const override;
    Milliseconds steadyTime() const override;
    void scheduleChanged() override;
    void fireDueTimers();

    QElapsedTimer m_sinceStart;
    QTimer m_wakeUp;
};
