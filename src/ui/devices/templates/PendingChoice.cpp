#include "ui/devices/templates/PendingChoice.h"

PendingChoice::PendingChoice(Milliseconds delay, Send send)
    : m_delay(delay)
    , m_send(std::move(send))
{}

void PendingChoice::restart()
{
    m_pending = true;
    m_due = false;
    if (!m_paused)
        m_delayTimer.startOnce(m_delay, [this] { onDelayEnded(); });
}

void PendingChoice::pause()
{
    m_paused = true;
    m_due = false;
    m_delayTimer.stop();
}

void PendingChoice::resume()
{
    m_paused = false;
    if (m_pending)
        restart();
}

void PendingChoice::cancel()
{
    m_pending = m_due = m_sent = false;
    m_delayTimer.stop();
}

void PendingChoice::answered()
{
    m_sent = false;
    if (m_due)
        send();
}

void PendingChoice::onDelayEnded()
{
    if (m_sent)
        m_due = true;
    else
        send();
}

// A change that no gateway takes is answered at once, by the state from before it.
void PendingChoice::send()
{
    m_pending = m_due = false;
    m_sent = true;
    if (!m_send())
        m_sent = false;
}
