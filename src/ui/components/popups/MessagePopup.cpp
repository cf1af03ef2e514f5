/*
 * Keeps the single dialog's content and the handlers of its current message. Showing a message
 * goes through `present`, except that `finishBusy` may rewrite a busy message in place; the
 * buttons and `close` go through `answer`. Both take the handlers out of `m_answers` before
 * calling one, so a handler can show the next message without its own being lost or run twice.
 */
#include "ui/components/popups/MessagePopup.h"

#include "ui/navigation/Navigator.h"

namespace {

constexpr Milliseconds BLOCKING_LIMIT = 60s;

} // namespace

void MessagePopup::show(const QString &title, const QString &message, Kind kind, QObject *owner,
                        MessagePopupEvent answers)
{
    Instance().present({title, message, kind}, owner, std::move(answers));
}

void MessagePopup::confirm(const QString &title, const QString &message, QObject *owner,
                           MessagePopupEvent::Handler onYes)
{
    // The handlers have already been taken when this one runs, so `close` merely closes, and
    // `onYes` may then show another message. Without an owner `present` drops the handler, and Yes
    // just closes.
    show(title, message, YES_NO_TYPE, owner, {.onOK = [onYes = std::move(onYes)] {
             close();
             onYes();
         }});
}

void MessagePopup::showBusy(const QString &title, const QString &message, bool block, QObject *owner,
                            MessagePopupEvent answers)
{
    Instance().present({.title = title, .message = message, .busy = true, .block = block}, owner,
                       std::move(answers));
}

void MessagePopup::finishBusy(const QString &title, const QString &message, QObject *owner,
                              MessagePopupEvent answers)
{
    MessagePopup &popup = Instance();
    if (owner || !popup.m_open || !popup.isBusy()) {
        show(title, message, OK_TYPE, owner, std::move(answers));
        return;
    }
    // A blocking message's deadline would otherwise close the result. The new content is neither
    // busy nor blocking, so OK works again.
    popup.m_deadline.stop();
    popup.m_content = {title, message};
    emit popup.changed();
}

void MessagePopup::close()
{
    Instance().answer(&MessagePopupEvent::onDismissed, Then::Close);
}

void MessagePopup::accept()
{
    if (isQuestion())
        answer(&MessagePopupEvent::onOK, Then::StayOpen);
    else if (!isBusy())
        answer(&MessagePopupEvent::onCommit, Then::Close);
}

void MessagePopup::decline()
{
    answer(&MessagePopupEvent::onNo, Then::Close);
}

// Closing a question that has no Cancel counts as no answer: `onDismissed` runs, not `onNo`. A
// blocking message ignores the request.
void MessagePopup::dismiss()
{
    if (kind() == OK_CANCEL_TYPE || kind() == YES_NO_CANCEL_TYPE)
        answer(&MessagePopupEvent::onCancel, Then::Close);
    else if (isQuestion())
        close();
    else if (!m_content.block)
        answer(&MessagePopupEvent::onCommit, Then::Close);
}

void MessagePopup::discoverDevices()
{
    answer(&MessagePopupEvent::onDiscoverDevices, Then::StayOpen);
}

void MessagePopup::addManually()
{
    answer(&MessagePopupEvent::onAddDeviceManually, Then::Close);
}

// A message that a tap brings, or an answer, is the one action of that tap's gesture: the rest of a hasty
// double or triple tap neither answers what came in its place nor works what lies beneath.
void MessagePopup::present(const Content &content, QObject *owner, MessagePopupEvent answers)
{
    UserInput::noteToggle();
    const MessagePopupEvent replaced = takeAnswers();
    m_content = content;
    m_open = true;
    // Handlers are kept only with an owner to watch. When it is destroyed they are cleared before
    // `close`, so that none runs on behalf of a dead object; a plain message stays to be read.
    if (owner) {
        m_answers = std::move(answers);
        m_ownerWatch = connect(owner, &QObject::destroyed, this, [this] {
            m_answers = {};
            if (isQuestion() || isBusy())
                close();
        });
    }
    if (content.block)
        m_deadline.startOnce(BLOCKING_LIMIT, &MessagePopup::close);
    else
        m_deadline.stop();
    emit changed();

    // Runs last, with the new message in place, so a message shown from here replaces that one.
    if (replaced.onDismissed)
        replaced.onDismissed();
}

// The popup closes before the handler runs, so that the handler may show the next message.
void MessagePopup::answer(Answer which, Then then)
{
    if (!m_open)
        return;
    UserInput::noteToggle();
    // Taking one handler discards the others. If the popup stays open, it has no handlers left: a
    // second Yes finds an empty one and closes the popup.
    const MessagePopupEvent::Handler handler = takeAnswers().*which;
    if (then == Then::Close || !handler) {
        m_open = false;
        m_deadline.stop();
        emit changed();
    }
    if (handler)
        handler();
}

MessagePopupEvent MessagePopup::takeAnswers()
{
    // Ends the watch on the former owner, whose destruction would otherwise clear the handlers of
    // a later message.
    disconnect(m_ownerWatch);
    return std::exchange(m_answers, {});
}
