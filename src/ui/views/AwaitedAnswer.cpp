#include "ui/views/AwaitedAnswer.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/navigation/View.h"

using Events = VelluneCommunicationEvent;

QString AwaitedAnswer::text(const QString &change)
{
    return QString("No answer from the gateway. It may still carry out the %1; the app reads it again when "
                   "the link is back.")
        .arg(change);
}

AwaitedAnswer::AwaitedAnswer(QObject *parent)
    : QObject(parent)
{}

void AwaitedAnswer::start(const QStringList &methods, std::function<void()> silent,
                          std::function<void()> reread, Milliseconds limit)
{
    finish();
    m_methods = methods;
    m_onSilence = std::move(silent);
    m_reread = std::move(reread);
    CommunicationsController::Instance().subscribe(Events::REQUEST_UNANSWERED, this,
                                                   [this](const QString &method) {
                                                       if (m_methods.isEmpty() || m_methods.contains(method))
                                                           onSilence();
                                                   });
    m_limit.start([this] { onSilence(); }, limit);
}

void AwaitedAnswer::finish()
{
    m_limit.finish();
    CommunicationsController::Instance().unsubscribeAll(this);
}

void AwaitedAnswer::onSilence()
{
    finish();
    auto &communications = CommunicationsController::Instance();
    const std::function<void()> reread = m_reread;
    communications.unsubscribeAll(&m_rereads);
    if (reread) {
        communications.subscribe(Events::ON_COMMUNICATION_STATE_CHANGE, &m_rereads,
                                 [this, reread](const CommunicationStateChange &change) {
                                     if (change.State != CommunicationState::ON_AUTHENTICATIONSUCCESS)
                                         return;
                                     CommunicationsController::Instance().unsubscribeAll(&m_rereads);
                                     reread();
                                 });
    }
    if (m_onSilence)
        m_onSilence();
    if (reread && communications.IsConnected())
        reread();
}

AwaitedSave::AwaitedSave(View &view)
    : m_view(view)
{}

void AwaitedSave::start(const QStringList &methods, EventSource &from, Event<bool> answered, int answers,
                        const QString &refusal, std::function<void()> onAccepted,
                        std::function<void()> reread, const QString &busy)
{
    // Another source keeps its subscriptions past the end of the wait, which they outlive.
    from.unsubscribeAll(this);
    begin(methods, std::move(reread), busy);
    m_answersToCome = answers;
    from.subscribe(answered, this, [this, refusal, onAccepted](bool accepted) {
        if (!isActive())
            return;
        if (!accepted || --m_answersToCome <= 0)
            conclude(accepted, refusal, onAccepted);
    });
}

void AwaitedSave::begin(const QStringList &methods, std::function<void()> reread, const QString &busy)
{
    source().unsubscribeAll(&m_lists);
    m_silent = false;
    const auto onSilence = [this] {
        m_silent = true;
        m_view.strip()->hide();
        MessagePopup::show(TITLE, text());
    };
    AwaitedAnswer::start(methods, onSilence, std::move(reread));
    m_answered = false;
    const auto onAnswered = [this, methods](const QString &method) {
        m_answered |= methods.contains(method);
    };
    for (const Event<QString> answer : {Events::REQUEST_ANSWERED, Events::REQUEST_FAILED})
        source().subscribe(answer, this, onAnswered);
    m_view.strip()->showBusy(busy);
}

void AwaitedSave::finish()
{
    AwaitedAnswer::finish();
    source().unsubscribeAll(&m_lists);
}

EventSource &AwaitedSave::source()
{
    return CommunicationsController::Instance();
}

void AwaitedSave::onListArrived(bool hasSave, const QString &refusal, const std::function<void()> &onAccepted)
{
    // Without an answer, a list that lacks the save may come before the gateway carries it out.
    if (!hasSave && (m_silent || !m_answered))
        return;
    conclude(hasSave, refusal, onAccepted);
}

void AwaitedSave::conclude(bool accepted, const QString &refusal, const std::function<void()> &onAccepted)
{
    finish();
    m_view.strip()->hide();
    if (accepted)
        onAccepted();
    else
        MessagePopup::show("Error", refusal);
}
