/*
 * Runs the page on which a coordinator, router or modem has its network started and its radio
 * queried, restarted, cleared or upgraded. These requests start their wait before they are sent
 * through the shared `CommunicationsController`. Answers come back as events: `onInfoArrived`
 * refreshes the page first and then hands ping and start answers on, which end the waits. The
 * one-shot flags `m_showVersion` and `m_startAwaited` tell an answer that this page expects from
 * one that merely comes by. A failed ping ends in `showFailure`, which resets both flags along
 * with the ping's waits.
 */
#include "ui/devices/coordinators/Dev_CoordinatorView.h"

#include "platform/Numbers.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/devices/Dev_PLM.h"
#include "shared/devices/Dev_Router.h"
#include "ui/Quenlith.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/SaveChecks.h"
#include "ui/views/settings/ConnectionProgress.h"

#include <QRegularExpression>

namespace {

using Events = VelluneCommunicationEvent;

// These are `qint64` like the parsed number, because `std::clamp` needs all its arguments to be of
// one type.
constexpr qint64 LOWEST_CHANNEL = 11;
constexpr qint64 HIGHEST_CHANNEL = 26;
constexpr auto DEFAULT_CHANNEL = "11";
constexpr auto NO_CHANNEL = "-";
// With these two values the last ping of a join poll leaves nine periods, or 162 s, after the
// first.
constexpr int JOIN_PINGS = 10;
constexpr Milliseconds JOIN_PING_PERIOD = 18s;
constexpr Milliseconds FLASH_TIME = 600ms;
constexpr Milliseconds RESET_TIME = 4000ms;

CommunicationsController &communications()
{
    return CommunicationsController::Instance();
}

// Only the beginning is matched: an optional scheme, then a host that ends in a dot and two to six
// lower-case letters or dots. The path after it isn't looked at, so a match doesn't mean that an
// image is there.
bool isImageUrl(const QString &text)
{
    static const QRegularExpression START(R"(\A(https?://)?[0-9a-z._-]+\.[a-z.]{2,6})");
    return START.match(text).hasMatch();
}

} // namespace

// The base class is initialised before `m_wording`, so `wording.title` is read before `wording` is
// moved from.
Dev_CoordinatorView::Dev_CoordinatorView(const DeviceViewData &data, Wording wording)
    : RadioView(wording.title, data)
    , m_wording(std::move(wording))
{
    // `canStart` and `channelNote` depend on the text of this field, so its changes are passed on
    // as the view's own signal.
    connect(m_channel, &FormField::changed, this, &Dev_CoordinatorView::changed);
    connect(discoverTime(), &FormField::userEdited, this, &Dev_CoordinatorView::checkDiscoverTime);
    // An empty duration asks for the usual one, so the field says which.
    discoverTime()->setPrompt(QString::number(CommunicationsController::discover_devices_seconds));
}

QString Dev_CoordinatorView::networkText() const
{
    if (!m_started)
        return "Network State Unknown";
    // With the verb "Join" this gives "Network Joined" or, from `stopped`, "Network Not Joined".
    return "Network " + (*m_started ? QString(m_wording.verb + "ed") : m_wording.stopped);
}

bool Dev_CoordinatorView::isChannelEditable() const
{
    return !isNetworkStarted() && !isRouter();
}

// Typing "30" gives the range note with channel 26, "-" gives the note on channel 11, and "abc"
// gives the one on whole numbers. An empty field or a plain "15" gives none.
QString Dev_CoordinatorView::channelNote() const
{
    const std::optional<int> channel = enteredChannel();
    // The start stays off meanwhile, so the note says why.
    if (isChannelEditable() && !channel && !m_channel->text().isEmpty())
        return QString("A channel is a whole number from %1 to %2.").arg(LOWEST_CHANNEL).arg(HIGHEST_CHANNEL);
    if (!isChannelEditable() || !channel || m_channel->text() == QString::number(*channel))
        return {};
    if (m_channel->text() == NO_CHANNEL)
        return QString("No channel is given, so the network starts on channel %1.").arg(*channel);
    return QString("Channels run from %1 to %2, so the network starts on channel %3.")
        .arg(LOWEST_CHANNEL)
        .arg(HIGHEST_CHANNEL)
        .arg(*channel);
}

// A PLM may discover before its network is known to have started; other devices must wait for
// that.
bool Dev_CoordinatorView::canDiscover() const
{
    return isNetworkStarted() || device<Dev_PLM>();
}

// The state belongs to the shared controller, so a discovery that was begun elsewhere shows here
// too.
bool Dev_CoordinatorView::isDiscovering() const
{
    return communications().InDiscovery();
}

int Dev_CoordinatorView::secondsLeft() const
{
    return communications().DiscoveryCurrentTime();
}

QString Dev_CoordinatorView::radioName() const
{
    if (device<Dev_PLM>())
        return "The PLM";
    return isRouter() ? "The Zigbee Radio" : "The Coordinator";
}

// Follows the class of the device, not of the view, and is false when there is no device.
bool Dev_CoordinatorView::isRouter() const
{
    return device<Dev_Router>() != nullptr;
}

bool Dev_CoordinatorView::offersUpgrade(const QString &feature) const
{
    return coordinator() && coordinator()->IsOTAUpgradeAvailable()
           && communications().IsFeaturePresent(feature);
}

// "-" counts as 0 and so becomes 11, while "30" becomes 26. Text that isn't a whole number gives
// nothing, which keeps `canStart` false. Clamping comes before the cast, so a huge number can't
// overflow the `int`.
std::optional<int> Dev_CoordinatorView::enteredChannel() const
{
    const std::optional<qint64> number =
        m_channel->text() == NO_CHANNEL ? 0 : wholeInteger(m_channel->text());
    if (!number)
        return std::nullopt;
    return int(std::clamp(*number, LOWEST_CHANNEL, HIGHEST_CHANNEL));
}

// The subscriptions come before the ping, so that its answer, or the news that there is no
// connection, finds a listener.
void Dev_CoordinatorView::opened()
{
    if (!coordinator())
        return;
    settings().subscribe(Events::CONTROLLER_INFO_ARRIVED, this, &Dev_CoordinatorView::onInfoArrived);
    communications().subscribe(Events::ON_COMMUNICATION_STATE_CHANGE, this,
                               &Dev_CoordinatorView::onCommunicationStateChanged);
    for (const Event<> event : {Events::NO_CONNECTION_CONFIGURED, Events::NO_CONNECTION_ACTIVE})
        communications().subscribe(event, this, &Dev_CoordinatorView::onNoConnectionConfigured);
    for (const Event<> event : {Events::DISCOVERY_TICK, Events::DISCOVERY_COMPLETE})
        communications().subscribe(event, this, [this] { emit discoveryChanged(); });

    m_channel->reset(NO_CHANNEL);
    ping();
}

void Dev_CoordinatorView::leaving()
{
    RadioView::leaving();
    if (coordinator())
        coordinator()->removeListeners();
}

// The connection cycle reports to `onCommunicationStateChanged` or `onNoConnectionConfigured`.
// Once authenticated, the page only reads its state again; the action that was given up here isn't
// repeated, so callers must simply return.
bool Dev_CoordinatorView::requireConnection()
{
    if (communications().IsConnected())
        return true;
    communications().connectToAvailableConnections();
    return false;
}

// The strip turns busy before the link is checked, so "Connecting..." also stands while a
// connection is being made. Address 0 is awaited under the plain method name and others under the
// "_Ext" one. The answer itself arrives in `onInfoArrived`.
void Dev_CoordinatorView::ping()
{
    showProgress("Connecting...", {"Sys_Ping", "Sys_Ping_Ext"});
    if (!requireConnection())
        return;
    m_pinging.start({address() == 0 ? "Sys_Ping" : "Sys_Ping_Ext"},
                    {.refused = [this] { showFailure(queryFailure()); },
                     .silent = [this] { showFailure(BoundedWait::NO_ANSWER); },
                     .unsent = [this] { showFailure(BoundedWait::NOT_SENT); }});
    settings().getInitialState(true, ServerSettings::PING_CONTROLLER, true);
}

QString Dev_CoordinatorView::queryFailure() const
{
    return radioName() + " refused the query, please try again.";
}

void Dev_CoordinatorView::showProgress(const QString &text, const QStringList &methods)
{
    strip()->showBusy(text);
    m_progress.startOnSending(
        methods, [this] { showFailure(BoundedWait::NO_ANSWER); },
        [this] { showFailure(BoundedWait::NOT_SENT); });
}

// Everything that the failed request left pending goes together: a time limit still running would
// replace this alert, and a flag still set would claim a later answer. `m_starting` isn't touched,
// so a start under way keeps its own wait.
void Dev_CoordinatorView::showFailure(const QString &text)
{
    m_progress.finish();
    m_pinging.finish();
    holdWhileQuerying(false);
    m_showVersion = m_startAwaited = false;
    strip()->showAlert(text);
    setWaiting(false);
}

void Dev_CoordinatorView::showStartFailure()
{
    showFailure(QString("The network could not be %1ed, please try again.").arg(m_wording.verb.toLower()));
}

void Dev_CoordinatorView::setWaiting(bool waiting)
{
    m_waiting = waiting;
    emit changed();
}

// Copies the network state and channel from the settings to the page. An empty channel or "0"
// shows as "-", and so does "11" on a router, where the default can't be told from a real report.
void Dev_CoordinatorView::updateEnabledButtons()
{
    m_started = settings().NetworkStarted();
    const QString channel = settings().Channel();
    const bool unknown = channel.isEmpty() || channel == u"0" || (isRouter() && channel == DEFAULT_CHANNEL);
    const QString shown = unknown ? QString(NO_CHANNEL) : channel;
    // A heartbeat comes here too, and must not undo what the user is typing.
    if (*m_started)
        m_channel->reset(shown);
    else
        m_channel->report(shown);
    // This also emits `changed`, which publishes the new `m_started`; `setWaiting` must therefore
    // come after it is set.
    setWaiting(false);
    emit discoveryChanged();
}

// After authentication the page waits until controller info arrives and `updateEnabledButtons`
// ends the waiting. Any other state ends it at once.
void Dev_CoordinatorView::onCommunicationStateChanged(const CommunicationStateChange &change)
{
    const bool authenticated = change.State == CommunicationState::ON_AUTHENTICATIONSUCCESS;
    setWaiting(authenticated);
    if (authenticated) {
        showProgress("Connecting...");
        settings().getInitialState(false);
    } else if (change.State != CommunicationState::ON_SERVER_READY) {
        // The limit has to end first, or its failure could later overwrite the connection's own
        // progress in the strip.
        m_progress.finish();
        showConnectionProgress(*strip(), change);
    }
}

void Dev_CoordinatorView::onNoConnectionConfigured()
{
    m_progress.finish();
    strip()->hide();
    MessagePopup::show("Not connected", "Please connect to a Gateway.");
}

void Dev_CoordinatorView::onInfoArrived(const ControllerInfo &info)
{
    // This must come first, since `onStartAnswer` judges success by the `m_started` that it
    // refreshes.
    updateEnabledButtons();
    if (const auto *answer = info.as<PingInfo>(); answer && isOwn(info, InfoKind::PING_RESPONSE))
        onPingAnswer(*answer);
    else if (info.State == InfoKind::START_NETWORK_RESPONSE)
        onStartAnswer();
}

// The status is read as hexadecimal. Text that isn't a number gives an empty optional, which
// differs from 0 and so counts as a refusal too.
void Dev_CoordinatorView::onPingAnswer(const PingInfo &answer)
{
    if (wholeInteger(answer.status, 16) != 0) {
        showFailure(queryFailure());
        return;
    }
    m_pinging.finish();
    holdWhileQuerying(false);
    m_progress.finish();
    strip()->hide();
    // When the ping finds the network started, a start answer is expected to follow, and
    // `onStartAnswer` may then report it.
    m_startAwaited = answer.networkStarted();
    // The exchange is evaluated first, so the flag is used up even when the version is empty. The
    // ping made on opening never sets it and so shows no popup.
    if (std::exchange(m_showVersion, false) && !answer.version.isEmpty()) {
        MessagePopup::show("Ping Response",
                           QString("status:%1\nmacflags:%2\nservices:%3\nversion:%4\n")
                               .arg(answer.status, answer.macflags, answer.services, answer.version));
    }
}

// The wait, the hold and the join poll end on any start answer, even one that this page didn't
// expect; only the report in the strip depends on `m_startAwaited`.
void Dev_CoordinatorView::onStartAnswer()
{
    m_starting.finish();
    holdWhileStarting(false);
    m_joinPoll.stop();
    if (!std::exchange(m_startAwaited, false))
        return;
    m_progress.finish();
    // An alert already in the strip outlasts a successful start, as the brief notice would
    // otherwise wipe it out.
    if (!isNetworkStarted())
        showStartFailure();
    else if (isRouter())
        strip()->hide();
    else if (!strip()->isAlert())
        strip()->showNotice(networkText(), FLASH_TIME);
}

void Dev_CoordinatorView::startNetwork()
{
    // `requireConnection` stands last because it may start connecting, which a start that isn't
    // allowed must not do.
    if (!coordinator() || !canStart() || m_starting.isActive() || !requireConnection())
        return;
    showProgress(m_wording.verb + "ing Network", {"Nwk_Start", "Nwk_Start_Ext"});
    m_startAwaited = true;
    // Without this feature the gateway isn't relied on to tell of the join, so the page asks
    // repeatedly.
    if (isRouter() && !communications().IsFeaturePresent("network_started_signal"))
        startJoinPoll();
    awaitStart();
    settings().clearCache();
    // `canStart` has required a channel, which is why the optional is read without a check. Typing
    // "30" sends 26 and changes the field to "26"; "-" sends 11 and stays.
    const int channel = *enteredChannel();
    // A number beyond the range asks for the nearest channel in it, and the field says which. It stays the
    // user's, so that the answer of a failed start doesn't replace it.
    if (m_channel->text() != NO_CHANNEL && m_channel->text() != QString::number(channel))
        m_channel->edit(QString::number(channel));
    communications().startControllerNetwork(channel, address());
}

// A router may join long after its request has gone unanswered, so its poll goes on through a silence.
void Dev_CoordinatorView::awaitStart()
{
    holdWhileStarting(true);
    // The three handlers look at `m_joinPoll` when they run, not when they are made. While it is
    // active they report nothing and ask nothing, leaving the outcome to the poll or to a start
    // answer.
    const auto refused = [this] {
        holdWhileStarting(false);
        if (!m_joinPoll.isActive())
            showStartFailure();
    };
    const auto silent = [this] {
        holdWhileStarting(false);
        if (m_joinPoll.isActive())
            return;
        m_progress.finish();
        m_startAwaited = false;
        strip()->hide();
        MessagePopup::show(AwaitedAnswer::TITLE, AwaitedAnswer::text("network start"));
    };
    const auto reread = [this] {
        if (!m_joinPoll.isActive())
            ping();
    };
    m_starting.start({address() == 0 ? "Nwk_Start" : "Nwk_Start_Ext"},
                     {.refused = refused, .silent = silent, .reread = reread});
}

// Several paths may release the same hold, such as an answer and a refusal. The exchange passes on
// real changes only, so each hold is matched by one release. `holdWhileQuerying` does the same
// with its own flag.
void Dev_CoordinatorView::holdWhileStarting(bool held)
{
    if (std::exchange(m_holdingStart, held) != held)
        holdForCommand(held);
}

// The poll doesn't read its answers; `onStartAnswer` is what stops it early. On the tenth tick it
// sends the last ping, stops and tells the user in one go.
void Dev_CoordinatorView::startJoinPoll()
{
    m_joinPings = 0;
    m_joinPoll.startRepeating(JOIN_PING_PERIOD, [this] {
        communications().pingController(address());
        if (++m_joinPings < JOIN_PINGS)
            return;
        m_joinPoll.stop();
        MessagePopup::show("Router not joined", "The router is not joined to the network, please try again!");
    });
}

// The result is ignored here, because the call is made for what it tells the user while typing.
void Dev_CoordinatorView::checkDiscoverTime()
{
    // What isn't a number yet, such as a lone "-", is told on the start.
    if (const std::optional<qint64> seconds = wholeInteger(discoverTime()->text()))
        isWithinDiscoverBounds(*seconds);
}

void Dev_CoordinatorView::discover()
{
    if (!coordinator())
        return;
    const bool stops = communications().InDiscovery();
    // Stopping passes 0 and doesn't read the field, so an invalid duration can't prevent it.
    const std::optional<int> seconds = stops ? std::optional(0) : discoverSeconds();
    if (!seconds)
        return;
    toggleDiscovery(*seconds,
                    {"Device Discovery",
                     QString("You are about to discover devices, you will have %1 seconds to add devices to "
                             "your network. Do you want to start discovering devices?")
                         .arg(*seconds)},
                    {"Device Discovery in Progress",
                     deviceWord() + " is currently discovering devices. Do you want to stop the process?"});
}

// One query at a time: the answer to a ping starts the network, once for each that asked.
void Dev_CoordinatorView::query()
{
    if (!coordinator() || m_pinging.isActive())
        return;
    // The flag is set before the ping so that the answer finds it and shows the version.
    m_showVersion = true;
    ping();
    // Without a link `ping` returns before its wait starts. Taking the hold from `isActive` avoids
    // one that no answer would release.
    holdWhileQuerying(m_pinging.isActive());
}

void Dev_CoordinatorView::holdWhileQuerying(bool held)
{
    if (std::exchange(m_holdingQuery, held) != held)
        holdForCommand(held);
}

void Dev_CoordinatorView::restart()
{
    if (!coordinator() || isAwaiting() || !requireConnection())
        return;
    const QString busy = "Restarting the ZigBee Radio";
    strip()->showBusy(busy);
    settings().clearCache();
    awaitRestart(
        [this, busy] {
            // Another message may have replaced the busy text meanwhile, and that one must stay.
            if (strip()->text() == busy)
                strip()->hide();
        },
        RESET_TIME);
    communications().softReset(address());
}

void Dev_CoordinatorView::clearData()
{
    if (!coordinator() || isAwaiting())
        return;
    MessagePopup::confirm("Clear Data",
                          "Clearing all data will delete all Devices, Areas and Wizards associated with this "
                          "Controller. Are you sure you want to proceed?",
                          this, [this] { clearDataNow(); });
}

// The link is checked only after the user has confirmed, as it may go while the question is open.
// The wait is set up before the reset is sent, and a running discovery is stopped after it.
void Dev_CoordinatorView::clearDataNow()
{
    if (!requireConnection())
        return;
    awaitClearing("Clear Data", "Clearing Settings...", [this] { showCleared(); });
    communications().hardReset(address());
    if (isDiscovering())
        communications().stopDeviceDiscovery(address());
}

// The state is set before the refresh that reads it. The channel is then reset outright, since the
// refresh of a stopped network spares what the user has typed.
void Dev_CoordinatorView::showCleared()
{
    settings().setNetworkStarted(false);
    updateEnabledButtons();
    m_channel->reset(NO_CHANNEL);
    settings().setChannel(DEFAULT_CHANNEL);
    settings().getInitialState(true, ServerSettings::PING_CONTROLLER, true);
}

// The cache is emptied before anything is requested, so that clearing can't throw away what the
// new answers bring.
void Dev_CoordinatorView::readAgain()
{
    CacheManager::Instance().clearAll();
    communications().getAreas(true);
    refreshHomeLater();
    settings().getInitialState(true, ServerSettings::PING_CONTROLLER, true);
}

// The link is checked before the question, to spare the user a pointless one, and again in
// `awaitUpgrade`, as it may have gone before the reply.
void Dev_CoordinatorView::upgrade()
{
    if (!coordinator())
        return;
    if (!requireConnection()) {
        showNotConnected();
        return;
    }
    MessagePopup::confirm(deviceWord() + " Upgrade",
                          QString("The %1 will be upgraded, this operation will require several minutes, are "
                                  "you sure you want to upgrade?")
                              .arg(deviceWord()),
                          this, [this] {
                              if (awaitUpgrade("Sys_OTAUpgrade"))
                                  communications().getOTA();
                          });
}

void Dev_CoordinatorView::upgradeFromUrl()
{
    if (!coordinator())
        return;
    // The text is copied, so the address that was checked is the one sent, even if the field
    // changes while the question is open.
    const QString url = m_otaUrl->text();
    if (!isImageUrl(url)) {
        MessagePopup::show("Missing URL", "You must write a valid URL to OTA Upgrade");
        return;
    }
    if (!requireConnection()) {
        showNotConnected();
        return;
    }
    MessagePopup::confirm("Confirmation",
                          QString("Do you want to use the provided URL to Upgrade the %1?").arg(deviceWord()),
                          this, [this, url] {
                              if (awaitUpgrade("Sys_LoadOTAImageFromUrl"))
                                  communications().getURLOTA(url);
                          });
}

// Returns true once the wait is running and the strip is busy; the caller must then send the
// request at once. A false means that nothing was started.
bool Dev_CoordinatorView::awaitUpgrade(const QString &method)
{
    if (!requireConnection()) {
        showNotConnected();
        return false;
    }
    const QString busy = QString("Asking the gateway to upgrade the %1...").arg(deviceWord());
    const auto endBusy = [this, busy] {
        if (strip()->text() == busy)
            strip()->hide();
    };
    // Unanswered, the upgrade may still take place: that is no failure to start it.
    m_upgrading.start({method},
                      [endBusy] {
                          endBusy();
                          MessagePopup::show(AwaitedAnswer::TITLE, AwaitedAnswer::text("upgrade"));
                      },
                      {});
    communications().subscribe(Events::OTA_RESPONSE, &m_upgrading, [this, endBusy](int status) {
        // The wait ends before the outcome is shown, so that the message about silence can't
        // follow an answer.
        m_upgrading.finish();
        endBusy();
        onOTAResponse(status);
    });
    strip()->showBusy(busy);
    return true;
}

void Dev_CoordinatorView::showNotConnected()
{
    SaveChecks::tellNotConnected("sent");
}

void Dev_CoordinatorView::showUpgradeFailure()
{
    MessagePopup::show("Error", QString("The upgrade of the %1 could not be started.").arg(deviceWord()));
}

// Status 0 means that the gateway accepted the upgrade, not that it is done; any other value is
// told as a failure to start.
void Dev_CoordinatorView::onOTAResponse(int status)
{
    if (status == 0)
        MessagePopup::show("Upgrade", QString("Upgrade will take place on the %1...").arg(deviceWord()));
    else
        showUpgradeFailure();
}

// The 5 becomes the fifth byte, so {2, 0, 41, 2, 5, 1, 0} is sent; `invalidateUpgrade` differs in
// that byte, a 2, and in its texts.
void Dev_CoordinatorView::notifyUpgrade()
{
    sendUpgradeMessage(5, "Notifying the devices of the upgrade...",
                       "The gateway could not notify the devices of the upgrade, please try again.");
}

void Dev_CoordinatorView::invalidateUpgrade()
{
    sendUpgradeMessage(2, "Invalidating the upgrade...",
                       "The gateway could not invalidate the upgrade, please try again.");
}

// The message leaves only when `start` accepts the command, so one that it turns down sends
// nothing.
void Dev_CoordinatorView::sendUpgradeMessage(quint8 command, const QString &busy, const QString &refusal)
{
    // Nothing on screen follows from it, so there is nothing to read again after a silence.
    if (coordinator() && m_upgradeMessage.start({"Sys_RAWMsg"}, busy, refusal, {}))
        communications().SysRawMsg({2, 0, 41, 2, command, 1, 0});
}
