#include "ui/devices/templates/PendingChoice.h"

#include "shared/templates/Tmpl_ComponentTemplate.h"

PendingChoice::PendingChoice(const Tmpl_ComponentTemplate &control, Milliseconds delay, Send send)
    : m_control(control)
    , m_delay(delay)
    , m_send(std::move(send))
{}

bool PendingChoice::isSent() const
{
    return m_sent && m_control.Component().isChangeUnderWay();
}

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

void PendingChoice::onDelayEnded()
{
    if (!isSent()) {
        send();
        return;
    }
    m_due = true;
    m_control.Component().subscribe(ComponentTemplate::CHANGE_ENDED, &m_listener,
                                    [this] { m_endTimer.startOnce(0ms, [this] { onChangeEnded(); }); },
                                    {.once = true});
}

void PendingChoice::onChangeEnded()
{
    if (m_due && !isSent())
        send();
}

void PendingChoice::send()
{
    m_pending = m_due = false;
    m_sent = m_send();
}
