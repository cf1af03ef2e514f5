/*
 * Starts and stops device discovery for a radio's view, and waits for the answers to the pings,
 * restarts and resets that the view sends. A wait is set up before its request leaves: it listens
 * for the gateway's answer and for a failed request, and has its own ending for silence. A plain
 * wait lives in m_answer alone. A restart goes on to m_back, until the gateway has returned, and
 * m_shortest can stretch it to a least duration. Each change of these is announced through
 * awaitingChanged, as isAwaiting reads all three.
 */
#include "ui/devices/coordinators/RadioView.h"

#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/devices/Dev_PLM.h"
#include "ui/Quenlith.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/HomeView.h"
#include "ui/views/NetworkOpening.h"
#include "ui/views/settings/ConnectionProgress.h"
#include "utils/Validator.h"

using Events = VelluneCommunicationEvent;

namespace {

constexpr Milliseconds JOIN_NOTICE_TIME = 6s;
constexpr Milliseconds HOME_REFRESH_DELAY = 1000ms;
constexpr char CLEARED[] = "All settings have been cleared.";

} // namespace

RadioView::RadioView(const QString &title, const DeviceViewData &data)
    : DeviceView(title, data)
    , m_discoverTime(new FormField(this, CommunicationsController::discover_devices_seconds))
{
    CommunicationsController::Instance().subscribe(
        Events::DEVICE_JOINED, this,
        [this](const QString &notice) { strip()->showNotice(notice, JOIN_NOTICE_TIME); });
}

void RadioView::leaving()
{
    // settings() goes through coordinator() unchecked, so a view without its device has to stop
    // here.
    if (coordinator())
        settings().removeListeners();
}

// A `seconds` above 0 is used as it is, without a look at the field or the bounds; 0 or less takes
// the time from the field.
void RadioView::toggleDiscovery(int seconds, const Question &start, const Question &stop)
{
    auto &communications = CommunicationsController::Instance();
    // The state is read at the answer: a discovery that has ended by itself while its stop was asked about
    // is started anew, for the field's time.
    const auto toggle = [this, &communications, seconds] {
        const bool stops = communications.InDiscovery();
        // A stop never reads the field, so a bad entry can't keep a discovery running. With
        // `seconds` 0 and "300" typed, a stop goes through, while a start gets no time from
        // discoverSeconds(), which has told why, and returns without discoveryChanged.
        const std::optional<int> time = stops || seconds > 0 ? std::optional(seconds) : discoverSeconds();
        if (stops)
            communications.stopDeviceDiscovery(address());
        else if (!communications.IsConnected())
            showUntilConnected(*strip(), "Gateway offline, check connections.");
        else if (!time || !awaitNetworkOpening(m_opening))
            return;
        else if (device<Dev_PLM>())
            communications.sendPermitJoin(*time, address());
        else
            communications.startDeviceDiscovery(*time, address());
        emit discoveryChanged();
    };

    // Only the start can go unasked, once "yes" is stored under DISC_NOTIFY; a stop is asked about
    // each time.
    if (communications.InDiscovery())
        MessagePopup::confirm(stop.title, stop.text, this, toggle);
    else if (PersistenceController::Instance().load(PersistenceController::DISC_NOTIFY).toString() == u"yes")
        toggle();
    else
        MessagePopup::confirm(start.title, start.text, this, toggle);
}

std::optional<int> RadioView::discoverSeconds() const
{
    const QString text = m_discoverTime->text().isEmpty() ? m_discoverTime->prompt() : m_discoverTime->text();
    const std::optional<qint64> number = wholeInteger(text);
    if (Validator::validateWholeNumber(text, SHORTEST_DISCOVERY, LONGEST_DISCOVERY))
        return int(*number);
    // At most one message appears, because isWithinDiscoverBounds() shows its own when it gives
    // false. "300" is a plainly written number, so that call names the maximum of 254 and the
    // general text is skipped. Text that is no number, or is written differently from its value,
    // such as "007", gets the general text without that call.
    if (!number || text != QString::number(*number) || isWithinDiscoverBounds(*number)) {
        MessagePopup::show("Warning",
                           QString("The time allowed for discovering devices is a whole number of seconds, "
                                   "from %1 to %2.")
                               .arg(SHORTEST_DISCOVERY)
                               .arg(LONGEST_DISCOVERY));
    }
    return std::nullopt;
}

bool RadioView::isWithinDiscoverBounds(qint64 seconds) const
{
    if (seconds >= SHORTEST_DISCOVERY && seconds <= LONGEST_DISCOVERY)
        return true;
    // For 0 the bound is 1 and the text ends in "second"; for 300 it is 254 and the text ends in
    // "seconds".
    const bool isShort = seconds < SHORTEST_DISCOVERY;
    const int bound = isShort ? SHORTEST_DISCOVERY : LONGEST_DISCOVERY;
    FormField *const field = m_discoverTime;
    MessagePopup::show("Warning",
                       QString("The %1 time allowed for discovering devices is %2 second%3")
                           .arg(isShort ? "minimum" : "maximum")
                           .arg(bound)
                           .arg(bound == 1 ? "" : "s"),
                       MessagePopup::OK_TYPE, field, {.onCommit = [field, bound] { field->reset(bound); }});
    return false;
}

bool RadioView::isOwn(const ControllerInfo &info, InfoKind kind) const
{
    // A heartbeat's answer has the same kind and address as that to the user's own ping, so it is
    // told apart by its flag. Needs a coordinator, as address() reads it unchecked.
    return info.State == kind && !info.heartbeat && info.address == address();
}

void RadioView::awaitAnswer(InfoKind kind, const QString &failure, const std::function<void()> &onSuccess,
                            const QString &change)
{
    const auto onAnswer = [this, failure, onSuccess](bool good) {
        if (!good)
            strip()->showAlert(failure);
        else if (onSuccess)
            onSuccess();
    };
    const auto onSilence = [this, kind, change] {
        // A ping changes nothing at the gateway, so a line in the strip will do; an unanswered
        // reset may have been carried out, which the user is told in a popup.
        if (kind == InfoKind::PING_RESPONSE) {
            strip()->showAlert(BoundedWait::NO_ANSWER);
            return;
        }
        strip()->hide();
        MessagePopup::show(AwaitedAnswer::TITLE, AwaitedAnswer::text(change));
    };
    awaitAnswer(kind, onAnswer, onSilence);
}

// Runs in two stages: m_answer waits for the reset's answer, then awaitBack() for the gateway's
// return. Refusal, silence and success all end in endRestart(), which gives the input back; a path
// that missed it would leave the page held.
void RadioView::awaitRestart(const std::function<void()> &onBack, Milliseconds shortest,
                             Milliseconds afterBack)
{
    holdInput(true);
    // What an earlier restart left to be done must not run when this one's shortest span ends.
    // That span counts from here, not from the answer.
    m_afterShortest = {};
    if (shortest > 0ms)
        holdFor(shortest);
    const auto onAnswer = [this, onBack, afterBack](bool good, bool networkStarted) {
        if (good) {
            awaitBack(networkStarted, [this, onBack, afterBack] { endRestart(onBack, afterBack); });
            return;
        }
        endRestart([this] { strip()->showAlert(GatewayRestart::REFUSED); });
    };
    const auto onSilence = [this] {
        endRestart([this] {
            strip()->hide();
            MessagePopup::show(AwaitedAnswer::TITLE, AwaitedAnswer::text(GatewayRestart::CHANGE));
        });
    };
    // This name has to be the one the request goes out under, since both the sending and the
    // failure are recognised by it: "Sys_Reset" at address 0, "Sys_Reset_Ext" at any other.
    const QString method = QString("Sys_Reset") + (address() == 0 ? "" : "_Ext");
    auto &communications = CommunicationsController::Instance();
    m_answer.start({method}, onSilence, [this] { readAgain(); });
    // A first value, for the case that no sending is reported; the report below replaces it with
    // the time at which the reset really left, from which awaitBack() counts the limit.
    m_resetSent = Clock::elapsed();
    communications.subscribe(Events::REQUEST_SENT, &m_answer, [this, method](const QString &sent) {
        if (sent == method)
            m_resetSent = Clock::elapsed();
    });
    emit awaitingChanged();
    const auto finish = [this, onAnswer](bool good, bool networkStarted) {
        // The first stage ends before onAnswer starts the next. The signal comes last, so that
        // `awaiting` is read again when m_back or m_shortest has already taken over.
        m_answer.finish();
        onAnswer(good, networkStarted);
        emit awaitingChanged();
    };
    communications.subscribe(Events::CONTROLLER_INFO_ARRIVED, &m_answer,
                             [=, this](const ControllerInfo &info) {
                                 if (!isOwn(info, InfoKind::RESET_RESPONSE))
                                     return;
                                 const PingInfo *answer = info.as<PingInfo>();
                                 // The status is hexadecimal and only 0 is success. One that can't
                                 // be parsed gives an empty optional, which doesn't equal 0, and
                                 // so counts as a refusal.
                                 finish(wholeInteger(answer->status, 16) == 0, answer->networkStarted());
                             });
    communications.subscribe(Events::REQUEST_FAILED, &m_answer, [=](const QString &failed) {
        if (failed == method)
            finish(false, false);
    });
}

// The reset's answer comes as the gateway restarts: its network starts again on the request that the answer
// brings, and a link that goes meanwhile comes back with the gateway.
void RadioView::awaitBack(bool networkStarted, const std::function<void()> &onBack)
{
    // A network that wasn't started has no start to wait for, so the answer itself counts as the
    // return.
    if (!networkStarted) {
        onBack();
        return;
    }
    const auto back = [this, onBack] {
        // Either event may come first, and the other can follow. Both are unsubscribed before
        // onBack runs, so it runs once.
        m_back.finish();
        CommunicationsController::Instance().unsubscribeAll(&m_backWatch);
        onBack();
    };
    auto &communications = CommunicationsController::Instance();
    // Whatever the start's answer says, the gateway is there to give it.
    communications.subscribe(Events::REQUEST_ANSWERED, &m_backWatch, [back](const QString &method) {
        if (method == "Nwk_Start" || method == "Nwk_Start_Ext")
            back();
    });
    communications.subscribe(Events::ON_COMMUNICATION_STATE_CHANGE, &m_backWatch,
                             [back](const CommunicationStateChange &change) {
                                 if (change.State == CommunicationState::ON_SERVER_READY)
                                     back();
                             });
    // The whole restart keeps to the limit of a wait, counted from when its reset left.
    const Milliseconds left = m_resetSent + BoundedWait::LIMIT - Clock::elapsed();
    // With a limit of 10 s and a reset that left 4 s ago, 6 s remain. If the limit has already
    // passed, the difference is zero or negative, and 1 ms lets the wait still start and end
    // through its time-out.
    m_back.start(
        [this] {
            // A start answered after the time-out must not run onBack on a restart already
            // reported as failed.
            CommunicationsController::Instance().unsubscribeAll(&m_backWatch);
            endRestart([this] { strip()->showAlert(GatewayRestart::NOT_BACK); });
        },
        std::max(left, Milliseconds(1ms)));
}

void RadioView::holdFor(Milliseconds span)
{
    m_shortest.startOnce(span, [this] {
        // The member is emptied before the call, so the step runs once and may itself store a new
        // one. If the gateway isn't back yet, there is nothing to run, and endRestart() later ends
        // without this timer.
        if (const std::function<void()> then = std::exchange(m_afterShortest, {}))
            then();
        emit awaitingChanged();
    });
}

// `delay` counts only when the shortest span is over; it isn't added to a span still running. With
// a span of 5 s and a delay of 1 s, a return at 2 s ends the restart at 5 s, and a return at 6 s
// ends it at 7 s.
void RadioView::endRestart(const std::function<void()> &then, Milliseconds delay)
{
    const auto end = [this, then] {
        // The input is released first, so that a hold which `then` sets up for a new wait isn't
        // undone.
        holdInput(false);
        if (then)
            then();
    };
    if (delay > 0ms && !m_shortest.isActive())
        holdFor(delay);
    // Asked again because holdFor() may just have started the timer.
    if (m_shortest.isActive())
        m_afterShortest = end;
    else
        end();
    emit awaitingChanged();
}

void RadioView::holdInput(bool held)
{
    // Only a change is passed on: a second hold adds nothing, and a release without a hold does
    // nothing.
    if (std::exchange(m_holding, held) != held)
        holdForCommand(held);
}

void RadioView::awaitClearing(const QString &title, const QString &progress,
                              const std::function<void()> &onCleared)
{
    MessagePopup::showBusy(title, progress, false, this);
    strip()->showBusy(progress);
    const auto onAnswer = [this, title, onCleared](bool good) {
        if (!good) {
            strip()->showAlert(RESET_FAILED);
            MessagePopup::finishBusy(title, RESET_FAILED);
            return;
        }
        // The user may have another popup open by now, so only one that still bears this
        // question's title is closed.
        if (MessagePopup::Instance().isOpen() && MessagePopup::Instance().title() == title)
            MessagePopup::close();
        strip()->showNotice(CLEARED, 0ms);
        // What was read while the reset was on its way may still be the home that it has cleared.
        CacheManager::Instance().clearAll();
        refreshHomeLater();
        if (onCleared)
            onCleared();
    };
    const auto onSilence = [this] {
        strip()->hide();
        MessagePopup::finishBusy(AwaitedAnswer::TITLE, AwaitedAnswer::text("reset"));
    };
    awaitAnswer(InfoKind::RESET_RESPONSE, onAnswer, onSilence);
}

// Does nothing when the menu's active view isn't the home, as the cast then gives null.
void RadioView::refreshHomeLater()
{
    // The home must follow although the user has left the view by then.
    if (auto *home = qobject_cast<HomeView *>(Quenlith::Instance().menuActiveView()))
        callLater(HOME_REFRESH_DELAY, home, [home] { home->manual_update(); });
}

void RadioView::readAgain()
{
    CommunicationsController::Instance().pingController(address());
}

void RadioView::awaitAnswer(InfoKind kind, const std::function<void(bool good)> &onAnswer,
                            const std::function<void()> &onSilence)
{
    // Gives "Sys_Ping" or "Sys_Reset", with "_Ext" for an address other than 0. The failure below
    // is matched against it, so it must equal the name of the request sent.
    const QString method =
        QString(kind == InfoKind::PING_RESPONSE ? "Sys_Ping" : "Sys_Reset") + (address() == 0 ? "" : "_Ext");
    // A query holds the page until its outcome, as a second tap of a hasty gesture would ask again once a
    // fast gateway has answered the first; a reset's wait holds it by itself.
    const bool query = kind == InfoKind::PING_RESPONSE;
    if (query)
        holdInput(true);
    const auto release = [this, query] {
        if (query)
            holdInput(false);
    };
    const auto finish = [this, onAnswer, release](bool good) {
        // onAnswer comes last: it may begin another wait, which would be ended here if the order
        // were turned round.
        m_answer.finish();
        release();
        emit awaitingChanged();
        onAnswer(good);
    };

    auto &communications = CommunicationsController::Instance();
    // Pings are reads, which may simply be asked again.
    const auto reread = kind == InfoKind::PING_RESPONSE ? std::function<void()>() : [this] { readAgain(); };
    const auto silent = [this, onSilence, release] {
        release();
        emit awaitingChanged();
        onSilence();
    };
    // A ping tells its outcome in the strip, so it tells there too that it never left; a reset's question
    // about a silence becomes one about the link by itself.
    std::function<void()> unsent;
    if (kind == InfoKind::PING_RESPONSE) {
        unsent = [this, release] {
            release();
            emit awaitingChanged();
            strip()->showAlert(BoundedWait::NOT_SENT);
        };
    }
    m_answer.start({method}, {.silent = silent, .reread = reread, .unsent = unsent});
    emit awaitingChanged();
    communications.subscribe(Events::CONTROLLER_INFO_ARRIVED, &m_answer,
                             [=, this](const ControllerInfo &info) {
                                 // As for a restart, the status is read as hexadecimal, and
                                 // anything but a readable 0 is a bad answer.
                                 if (isOwn(info, kind))
                                     finish(wholeInteger(info.as<PingInfo>()->status, 16) == 0);
                             });
    communications.subscribe(Events::REQUEST_FAILED, &m_answer, [=](const QString &failed) {
        // Failures of other requests are reported through the same event and must not end this
        // wait.
        if (failed == method)
            finish(false);
    });
}
