/*
 * Runs a screen's title, its busy state and its way out of its navigator. Input is refused while a
 * wait runs, a save is on its way or the count of commands is above zero. The functions that begin
 * a wait start one of two timers and show a text in the strip; `endWait` and `failWait` finish
 * both timers and tell the page.
 */
#include "ui/navigation/View.h"

#include "platform/Clock.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/navigation/Navigator.h"

#include <QGuiApplication>
#include <QStyleHints>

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
    // Stored before `depart`, which may close the view or ask first; a second call replaces what
    // the first was to run.
    m_afterLeaving = std::move(then);
    depart();
}

void View::beginWait(const QString &text, std::function<void()> onExpired, Milliseconds limit)
{
    // The other kind of wait must not run on: its expiry would call `failWait` and end this one
    // too.
    m_listWait.finish();
    m_wait.start(failing(BoundedWait::NO_ANSWER, std::move(onExpired)), limit);
    showWait(text);
}

void View::beginWaitForGateway(const QString &text, const QStringList &methods,
                               std::function<void()> onExpired)
{
    m_listWait.finish();
    m_wait.startOnSending(methods, failing(BoundedWait::NO_ANSWER, onExpired),
                          failing(BoundedWait::NOT_SENT, onExpired));
    showWait(text);
}

void View::beginWaitForList(const QString &text, const QStringList &reads, std::function<void()> onFailed)
{
    m_wait.finish();
    m_listWait.start(reads, [this, onFailed = std::move(onFailed)](const char *outcome) {
        failWait(outcome);
        if (onFailed)
            onFailed();
    });
    showWait(text);
}

std::function<void()> View::failing(const char *error, std::function<void()> then)
{
    // The wait is over before `then` runs, so `then` may begin a new one without its being ended
    // here.
    return [this, error, then = std::move(then)] {
        failWait(error);
        if (then)
            then();
    };
}

void View::showWait(const QString &text)
{
    m_strip.showBusy(text);
    emit busyChanged();
}

void View::failWaitUnanswered()
{
    if (!isBusy())
        return;
    // Worked out before `failWait`, which finishes the wait that is asked about.
    const bool unsent = m_wait.isQueued() && !CommunicationsController::Instance().IsConnected();
    failWait(unsent ? BoundedWait::NOT_SENT : BoundedWait::NO_ANSWER);
}

void View::setSaving(bool saving)
{
    if (std::exchange(m_saving, saving) != saving)
        emit busyChanged();
}

void View::holdForCommand(bool held)
{
    if (held) {
        m_lastCommand = Clock::elapsed();
        countCommand(1);
        // Nor does it take the later taps of a slower gesture, each close to the one before.
        UserInput::noteToggle();
        return;
    }
    // A fast gateway may answer between the taps of one hasty gesture, which are as close as those of a
    // double click: the page takes none of them for a command of its own.
    const Milliseconds gesture(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // With an interval of 400 ms, a command started at 1000 and answered at 1150 leaves 250, so
    // input returns at 1400. A later start moves this on for earlier commands as well.
    const Milliseconds left = m_lastCommand + gesture - Clock::elapsed();
    if (left > 0ms)
        callLater(left, this, [this] { countCommand(-1); });
    else
        countCommand(-1);
}

void View::countCommand(int step)
{
    // Going from one command to two changes nothing for the page, so no signal is sent.
    const bool refused = refusesInput();
    m_commands += step;
    if (refusesInput() != refused)
        emit busyChanged();
}

void View::endWait()
{
    // With no wait running, the strip may show another notice, so only the text for a missing
    // answer is withdrawn.
    if (!isBusy())
        return m_strip.withdraw(BoundedWait::NO_ANSWER);
    m_wait.finish();
    m_listWait.finish();
    m_strip.hide();
    emit busyChanged();
}

void View::failWait(const QString &error)
{
    m_wait.finish();
    m_listWait.finish();
    m_strip.showAlert(error);
    emit busyChanged();
}

std::function<std::unique_ptr<View>()> View::builtAgain(std::function<std::unique_ptr<View>()> factory)
{
    return [factory = std::move(factory)] {
        // The flag is set after construction: a view's constructor still reads `isBuiltAgain` as
        // false.
        std::unique_ptr<View> view = factory();
        view->m_builtAgain = true;
        return view;
    };
}

const std::any &View::anyReturnedObject() const
{
    Q_ASSERT(m_navigator);
    return m_navigator->returnedObject();
}
