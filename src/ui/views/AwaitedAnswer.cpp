/*
 * Follows a change sent to the gateway until it is accepted, refused, left unsent or met by
 * silence, and turns that end into a call of the matching handler. The base wait listens to the
 * communications events and to a time limit, and drops both before it calls a handler. Only a
 * silence leaves something behind: a subscription owned by m_rereads that reads the state again
 * later. AwaitedCommand adds the busy strip and the hold on input; AwaitedSave adds subscriptions
 * of its own after the base wait has started, and settles the save in conclude. A device can be
 * watched only after the start, which clears any earlier watch.
 */
#include "ui/views/AwaitedAnswer.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/extended/ExtendedDevice.h"
#include "shared/templates/ComponentTemplate.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/navigation/View.h"
#include "ui/views/SaveChecks.h"

using Events = VelluneCommunicationEvent;

QString AwaitedAnswer::text(const QString &change)
{
    return QString("No answer from the gateway. It may still carry out the %1; the app reads it again once "
                   "the gateway answers again.")
        .arg(change);
}

QString AwaitedAnswer::deviceText(const QString &change)
{
    return QString("No answer from the device. The gateway has passed the %1 on, and the device may still "
                   "carry it out; the app reads it again.")
        .arg(change);
}

void AwaitedAnswer::withdraw(const QString &change)
{
    const MessagePopup &popup = MessagePopup::Instance();
    // The popup is shared by the whole app, so title and message must both match. Withdrawing a
    // "removal" leaves an open popup about a "change" alone.
    if (popup.isOpen() && popup.title() == TITLE
        && (popup.message() == text(change) || popup.message() == deviceText(change)))
        MessagePopup::close();
}

AwaitedAnswer::AwaitedAnswer(QObject *parent)
    : QObject(parent)
{}

void AwaitedAnswer::start(const QStringList &methods, Outcome outcome, Milliseconds limit)
{
    // Ends the limit and the subscriptions of an earlier wait, but not a re-read still due after
    // its silence: that one belongs to m_rereads, which only finish clears.
    stopWaiting();
    m_passedOn = false;
    m_methods = methods;
    // Shrinks by one entry with each acceptance, while m_methods stays whole for awaits.
    m_unaccepted = methods;
    m_onSilence = std::move(outcome.silent);
    m_reread = std::move(outcome.reread);
    m_accepted = std::move(outcome.accepted);
    m_refused = std::move(outcome.refused);
    m_unsent = std::move(outcome.unsent);
    auto &communications = CommunicationsController::Instance();
    communications.subscribe(Events::REQUEST_UNANSWERED, this, [this](const QString &method) {
        // Until its request has left, what meets silence is an earlier one of the same name.
        if (awaits(method) && !m_limit.isQueued())
            onSilence();
    });
    // The wait's own request never left, or goes after one of its name that didn't, with the same link.
    communications.subscribe(Events::REQUEST_UNSENT, this, [this](const QString &method) {
        if (awaits(method))
            onUnsent();
    });
    // A request that went unanswered fails too, but the silence has ended the wait by then.
    for (const Event<QString> refusal : {Events::REQUEST_REFUSED, Events::REQUEST_FAILED}) {
        communications.subscribe(refusal, this, [this](const QString &method) {
            // A failure while the requests are still queued and the link is down means that
            // nothing left the app, so it must not be told as a refusal.
            if (awaits(method) && unsent())
                onUnsent();
            else if (m_refused && !toldByDevice(method))
                onRefused(method);
        });
    }
    // Subscribing only with a handler lets onAccepted call it without a check; the watch on a
    // device's frames tests it for the same reason.
    if (m_accepted) {
        communications.subscribe(Events::REQUEST_ACCEPTED, this, [this](const QString &method) {
            if (!toldByDevice(method))
                onAccepted(method);
        });
    }
    m_limit.startOnSending(
        methods, [this] { onSilence(); }, [this] { onUnsent(); }, limit);
}

bool AwaitedAnswer::unsent() const
{
    // Both conditions are needed: a queued request may still leave while the link is up, and one
    // that has left may have been carried out although the link is now down.
    return m_limit.isQueued() && !CommunicationsController::Instance().IsConnected();
}

void AwaitedAnswer::onUnsent()
{
    // Nothing has changed, so there is nothing to read again.
    const std::function<void()> unsent = m_unsent;
    // The handlers are copied because one that starts another wait overwrites these members while
    // it is still running. The same holds in onAccepted and onRefused.
    const std::function<void()> silent = m_onSilence;
    finish();
    if (unsent) {
        unsent();
        return;
    }
    // The view ends its wait as after a silence, but what it would say of one is not so.
    if (silent)
        silent();
    const MessagePopup &popup = MessagePopup::Instance();
    if (popup.isOpen() && popup.title() == TITLE)
        SaveChecks::tellNotConnected("sent");
}

void AwaitedAnswer::onAccepted(const QString &method)
{
    // Removes one entry only, so a name listed twice needs two acceptances: of A, A, B the first A
    // leaves A, B and the wait goes on. With ANY_REQUEST the list is empty from the start, and the
    // first acceptance ends the wait.
    m_unaccepted.removeOne(method);
    if (!awaits(method) || !m_unaccepted.isEmpty())
        return;
    const std::function<void()> accepted = m_accepted;
    finish();
    accepted();
}

void AwaitedAnswer::onRefused(const QString &method)
{
    if (!awaits(method))
        return;
    const std::function<void()> refused = m_refused;
    finish();
    refused();
}

void AwaitedAnswer::finish()
{
    stopWaiting();
    // The outcome is known or no longer wanted, so a re-read still due after a silence is dropped
    // too. This is what sets finish apart from stopWaiting.
    CommunicationsController::Instance().unsubscribeAll(&m_rereads);
}

void AwaitedAnswer::stopWaiting()
{
    m_limit.finish();
    CommunicationsController::Instance().unsubscribeAll(this);
    stopWatchingDevice();
}

void AwaitedAnswer::watchDevice(EventSource &component)
{
    // Also forgets the device whose frames were watched. If the new component is no
    // ComponentTemplate, m_frames stays null and its frames are judged by method name like other
    // requests.
    stopWatchingDevice();
    m_device = &component;
    component.subscribe(ComponentTemplate::CHANGE_PASSED_ON, &m_deviceWatch, [this] { m_passedOn = true; });
    if (auto *template_ = dynamic_cast<ComponentTemplate *>(&component))
        watchFramesOf(template_->ParentExtendedDevice());
}

void AwaitedAnswer::watchFramesOf(EventSource &device)
{
    // Only one device is watched for frames at a time; without this the previous one could still
    // end the wait.
    if (m_frames)
        m_frames->unsubscribeAll(&m_deviceWatch);
    m_frames = &device;
    device.subscribe(ExtendedDevice::FRAME_TAKEN, &m_deviceWatch, [this](const ClusterObject &) {
        if (m_accepted)
            onAccepted(DEVICE_FRAME);
    });
    device.subscribe(ExtendedDevice::FRAME_REFUSED, &m_deviceWatch, [this](const ClusterObject &) {
        // Without a handler the verdict goes to the virtual deviceRefused, which AwaitedSave turns
        // into a refused save.
        if (m_refused)
            onRefused(DEVICE_FRAME);
        else
            deviceRefused();
    });
}

void AwaitedAnswer::stopWatchingDevice()
{
    // The pointers are null if nothing was watched or the source has been destroyed, and then
    // there is nothing to unsubscribe. m_passedOn is left as it is, because silenceText reads it
    // after the wait has ended.
    if (const QPointer<EventSource> device = std::exchange(m_device, nullptr))
        device->unsubscribeAll(&m_deviceWatch);
    if (const QPointer<EventSource> frames = std::exchange(m_frames, nullptr))
        frames->unsubscribeAll(&m_deviceWatch);
}

QString AwaitedAnswer::silenceText(const QString &change) const
{
    return m_passedOn ? deviceText(change) : text(change);
}

void AwaitedAnswer::onSilence()
{
    stopWaiting();
    auto &communications = CommunicationsController::Instance();
    const std::function<void()> reread = m_reread;
    // What is read at once may meet the same silence, or be answered before the gateway is done.
    const bool readingNow = reread && communications.IsConnected();
    // The later re-read is arranged before the handler runs, and the immediate one follows the
    // handler, so that a view has marked the silence before the list it brings can arrive.
    if (reread)
        communications.readAgainWhenHeard(&m_rereads, reread, readingNow);
    if (m_onSilence)
        m_onSilence();
    if (readingNow)
        reread();
}

AwaitedCommand::AwaitedCommand(View &view)
    : m_view(view)
{}

void AwaitedCommand::holdInput(bool held)
{
    // Tells the view only of a change. A command started while another waits finds m_holding
    // already true, so the view gets one hold and, at the end, one release.
    if (std::exchange(m_holding, held) != held)
        m_view.holdForCommand(held);
}

bool AwaitedCommand::start(const QStringList &methods, const QString &busy, const QString &refusal,
                           std::function<void()> reread, std::function<void()> accepted,
                           std::function<void()> ended)
{
    // Checked before anything is touched, so a false return leaves an earlier wait, the strip and
    // the input as they were.
    if (!SaveChecks::isConnected("sent"))
        return false;
    // What the view has shown since, such as a list that it reads, stays.
    const auto endBusy = [this, busy] {
        holdInput(false);
        if (m_view.strip()->text() == busy)
            m_view.strip()->hide();
    };
    // Input is released first and ended comes last, so accepted can already work with a view that
    // is free again.
    const auto onAccepted = [endBusy, accepted = std::move(accepted), ended] {
        endBusy();
        if (accepted)
            accepted();
        if (ended)
            ended();
    };
    const auto onRefused = [endBusy, refusal, ended] {
        endBusy();
        MessagePopup::show("Error", refusal);
        if (ended)
            ended();
    };
    const auto onSilence = [endBusy, ended] {
        endBusy();
        MessagePopup::show(TITLE, text());
        if (ended)
            ended();
    };
    const auto onUnsent = [endBusy, ended] {
        endBusy();
        SaveChecks::tellNotConnected("sent");
        if (ended)
            ended();
    };
    AwaitedAnswer::start(methods, {.accepted = onAccepted,
                                   .refused = onRefused,
                                   .silent = onSilence,
                                   .reread = std::move(reread),
                                   .unsent = onUnsent});
    m_view.strip()->showBusy(busy);
    holdInput(true);
    return true;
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
    // The unsubscribing above has to come first: when from is the communications controller
    // itself, it would otherwise remove the subscriptions that begin makes there for this same
    // owner.
    begin(methods, std::move(reread), refusal, busy);
    watchDevice(from);
    m_answersToCome = answers;
    from.subscribe(answered, this, [this, onAccepted](bool accepted) {
        // An answer from another source can still come after a silence or after the save was
        // settled; it must not settle anything then.
        if (!isActive())
            return;
        // With two answers to come, true then true counts 2, 1, 0 and accepts the save, while a
        // false refuses it at once, whatever the count.
        if (!accepted || --m_answersToCome <= 0)
            conclude(accepted, onAccepted);
    });
}

void AwaitedSave::start(const QStringList &methods, const QString &refusal, std::function<void()> onAccepted,
                        std::function<void()> reread)
{
    begin(methods, std::move(reread), refusal);
    m_answersToCome = int(methods.size());
    source().subscribe(Events::REQUEST_ACCEPTED, this, [this, methods, onAccepted](const QString &method) {
        if (methods.contains(method) && --m_answersToCome <= 0)
            conclude(true, onAccepted);
    });
}

void AwaitedSave::begin(const QStringList &methods, std::function<void()> reread, const QString &refusal,
                        const QString &busy)
{
    // The list subscription of an earlier save outlives its silence, and would otherwise settle
    // the new save by looking for the old one.
    source().unsubscribeAll(&m_lists);
    m_silent = false;
    m_refusal = refusal;
    const auto onSilence = [this] {
        m_silent = true;
        // The edits stay on screen, to be changed and saved again.
        m_view.setSaving(false);
        m_view.strip()->hide();
        MessagePopup::show(TITLE, silenceText());
    };
    const auto onUnsent = [this] {
        finish();
        m_view.strip()->hide();
        SaveChecks::tellNotConnected("saved");
    };
    // Has to precede the subscriptions below, since it clears those that this wait owns on the
    // controller. No refused handler is given, so refusals are left to the handlers below and to
    // deviceRefused.
    AwaitedAnswer::start(methods, {.silent = onSilence, .reread = std::move(reread), .unsent = onUnsent});
    m_answered = false;
    source().subscribe(Events::REQUEST_ANSWERED, this,
                       [this, methods](const QString &method) { m_answered |= methods.contains(method); });
    // A silence ends this wait first, so what fails here was refused, or could not be read or sent.
    for (const Event<QString> refusal : {Events::REQUEST_REFUSED, Events::REQUEST_FAILED}) {
        source().subscribe(refusal, this, [this, methods](const QString &method) {
            if (methods.contains(method) && !toldByDevice(method))
                conclude(false);
        });
    }
    m_view.strip()->showBusy(busy);
    m_view.setSaving(true);
}

void AwaitedSave::finish()
{
    AwaitedAnswer::finish();
    m_view.setSaving(false);
    source().unsubscribeAll(&m_lists);
}

EventSource &AwaitedSave::source()
{
    return CommunicationsController::Instance();
}

// A list with the save settles it at any time, even before the answer or after a silence. A list
// without it counts as a refusal only once a request was answered and no silence came.
void AwaitedSave::onListArrived(bool hasSave, const std::function<void()> &onAccepted)
{
    // Without an answer, a list that lacks the save may come before the gateway carries it out.
    if (!hasSave && (m_silent || !m_answered))
        return;
    conclude(hasSave, onAccepted);
}

void AwaitedSave::conclude(bool accepted, const std::function<void()> &onAccepted)
{
    // The link fails what it still holds when it goes, and tells that before the failure itself.
    if (!accepted && unsent())
        return onUnsent();
    finish();
    m_view.strip()->hide();
    if (!accepted) {
        MessagePopup::show("Error", m_refusal);
        return;
    }
    // finish leaves m_silent untouched, so it still tells here whether a popup about the silence
    // may be open and now be wrong.
    if (m_silent)
        withdraw();
    onAccepted();
}
