#include "ui/components/LongPressEvent.h"

namespace {

constexpr Milliseconds TIME_TO_START = 400ms;
constexpr Milliseconds TIME_TO_COMMIT = 300ms;
constexpr double TOLERANCE = 35;

} // namespace

void LongPressEvent::press(double x, double y)
{
    m_origin = {x, y};
    m_started = false;
    setHeld(false);
    m_timer.startOnce(TIME_TO_START, [this] { start(); });
}

void LongPressEvent::move(double x, double y)
{
    if (!m_started && (qAbs(x - m_origin.x()) > TOLERANCE || qAbs(y - m_origin.y()) > TOLERANCE))
        release();
}

void LongPressEvent::release()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit longPressCancel();
}

void LongPressEvent::click()
{
    if (m_held)
        setHeld(false);
    else
        emit longPressClick();
}

void LongPressEvent::start()
{
    m_started = true;
    m_timer.startOnce(TIME_TO_COMMIT, [this] {
        setHeld(true);
        emit longPressCommit();
    });
    emit longPressStart();
}

void LongPressEvent::setHeld(bool held)
{
    if (std::exchange(m_held, held) != held)
        emit heldChanged();
}
