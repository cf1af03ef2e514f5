#include "ui/navigation/View.h"

#include "ui/Quenlith.h"
#include "ui/navigation/Navigator.h"

View::View(const QString &title)
    : m_title(title)
{}

void View::setTitle(const QString &title)
{
    if (std::exchange(m_title, title) != title)
        emit titleChanged();
}

bool View::isEmbedded() const
{
    return m_navigator && m_navigator->role() == Navigator::Role::Tab;
}

bool View::canGoBack() const
{
    return m_navigator && m_navigator->depth() > 1;
}

bool View::isTablet() const
{
    return Quenlith::IsTablet();
}

void View::close()
{
    if (m_navigator && m_navigator->isOnTop(this))
        m_navigator->pop();
}

void View::leave(std::function<void()> then)
{
    m_afterLeaving = std::move(then);
    depart();
}

void View::beginWait(const QString &text, std::function<void()> onExpired, Milliseconds limit)
{
    m_wait.start(
        [this, onExpired = std::move(onExpired)] {
            failWait(BoundedWait::NO_ANSWER);
            if (onExpired)
                onExpired();
        },
        limit);
    m_strip.showBusy(text);
    emit busyChanged();
}

void View::setSaving(bool saving)
{
    if (std::exchange(m_saving, saving) != saving)
        emit busyChanged();
}

void View::holdForCommand(bool held)
{
    const bool refused = refusesInput();
    m_commands += held ? 1 : -1;
    if (refusesInput() != refused)
        emit busyChanged();
}

void View::endWait()
{
    if (!isBusy())
        return m_strip.withdraw(BoundedWait::NO_ANSWER);
    m_wait.finish();
    m_strip.hide();
    emit busyChanged();
}

void View::failWait(const QString &error)
{
    m_wait.finish();
    m_strip.showAlert(error);
    emit busyChanged();
}

const std::any &View::anyReturnedObject() const
{
    Q_ASSERT(m_navigator);
    return m_navigator->returnedObject();
}
