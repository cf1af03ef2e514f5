/*
 * Runs a status strip on three one-shot timers: m_slideIn delays its appearance, m_slideOut covers
 * the time it takes to leave, and m_countdown ends a timed message. showBusy, showNotice and
 * showAlert set the text and icon through Label, then call show; hide starts the way out. Views
 * reread the state when changed is emitted.
 */
#include "ui/components/BusyNotificator.h"

#include <QDebug>

namespace {

constexpr Milliseconds SLIDE_IN_DELAY = 200ms;
constexpr Milliseconds ALLOWANCE_WHEN_HIDDEN = 300ms;

} // namespace

// A warning tells what went wrong and a spinner what is awaited, so the strip never shows both at once.
void BusyNotificator::Label(const QString &text, bool alert)
{
    m_text = text;
    m_alert = alert;
    m_busy = m_busy && !alert;
    emit changed();
}

void BusyNotificator::setBusyIndicatorVisible(bool visible)
{
    m_busy = visible;
    m_alert = m_alert && !visible;
    emit changed();
}

void BusyNotificator::ActivityLabelVisible(bool visible, const QString &text)
{
    m_labelVisible = visible;
    m_text = text;
    emit changed();
}

void BusyNotificator::show(bool busy, Milliseconds hideAfter)
{
    m_countdown.stop();
    // Raises a strip that was on its way out, since m_visible stays true until this timer has
    // ended.
    m_slideOut.stop();
    if (!m_visible && !m_slideIn.isActive())
        m_slideIn.startOnce(SLIDE_IN_DELAY, [this] { setVisible(true); });
    // A 3000 ms notice starts to leave 3000 + 300 + 200 = 3500 ms after the call on a hidden
    // strip, and after 3200 ms on a visible one.
    if (hideAfter > 0ms)
        m_countdown.startOnce(hideAfter + (m_visible ? 0ms : ALLOWANCE_WHEN_HIDDEN) + SLIDE_TIME,
                              [this] { hide(); });
    setBusyIndicatorVisible(busy);
}

void BusyNotificator::hide()
{
    if (m_countdown.isActive())
        return;
    m_slideIn.stop();
    if (isRaised()) {
        m_slideOut.startOnce(SLIDE_TIME, [this] { setVisible(false); });
        // Comes after the timer has started, because that is what turns isRaised false.
        emit changed();
    }
}

void BusyNotificator::setEchoed(bool echoed)
{
    if (std::exchange(m_echoed, echoed) != echoed)
        emit changed();
}

void BusyNotificator::showBusy(const QString &text)
{
    Label(text);
    show();
}

void BusyNotificator::showNotice(const QString &text, Milliseconds hideAfter)
{
    Label(text);
    show(false, hideAfter);
}

void BusyNotificator::showAlert(const QString &text, Milliseconds hideAfter)
{
    Label(text, true);
    show(false, hideAfter);
}

void BusyNotificator::withdraw(const QString &alert)
{
    if (m_alert && m_text == alert)
        hide();
}

void BusyNotificator::setVisible(bool visible)
{
    // A spinner alone tells the user nothing.
    if (visible && m_busy && text().isEmpty())
        qWarning("A busy strip came up without saying what it waits for");
    m_visible = visible;
    emit changed();
}
