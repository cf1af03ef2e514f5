#include "ui/views/settings/InfoView.h"

#include "platform/Numbers.h"
#include "shared/UserMessages.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/ConfigurationManager.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "shared/controllers/gateway/ReplyRelay.h"
#include "ui/Quenlith.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/SaveChecks.h"
#include "ui/views/settings/ConnectionProgress.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSysInfo>

namespace {

constexpr Milliseconds CHECK_DELAY = 1000ms;
constexpr Milliseconds RESET_TIME = 4000ms;

QString asJsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.sliced(1, array.size() - 2));
}

void showUpgradeResult(const QString &status)
{
    if (leadingInteger(status) == 0) {
        MessagePopup::show("Gateway Upgrade",
                           "The Gateway is now upgrading its firmware, it can take up to 5 "
                           "minutes, please try to reconnect later.");
    } else {
        MessagePopup::show("Gateway Upgrade Error",
                           "There was an error upgrading the gateway: " + asJsonString(status));
    }
}

constexpr char RESET_REFUSED[] = "The Gateway did not confirm the factory reset.";

/// The user is told what has become of the gateway and what to do, and the app looks for it again at once
/// rather than leaving it offline: a gateway that restarts to reset itself is found once it is back.
void reconnectAfterReset()
{
    MessagePopup::show(
        "Factory reset",
        "The gateway has been reset to its factory settings: its devices, wizards, scenes, PIN and "
        "recovery e-mail are gone. The app connects to it again once it has restarted, and leads "
        "you to its security settings. Should it refuse the password, enter its factory password "
        "in its connection.");
    CommunicationsController::Instance().connectToAvailableConnections(true);
}

/// The wait for the answer to a request of the page, which outlives the page. After a silence the link
/// fails the request, which tells nothing of its outcome, while a late answer still tells it, until the
/// link that it would come over is gone. A new request's answer is the only one that counts.
template<typename Status>
class LateAnswer : public QObject
{
protected:
    LateAnswer(const QString &method, Event<Status> answered, const Status &unreadable)
        : QObject(&Quenlith::Instance())
    {
        auto &communications = CommunicationsController::Instance();
        communications.subscribe(VelluneCommunicationEvent::REQUEST_UNANSWERED, this,
                                 [this, method](const QString &unanswered) {
                                     if (unanswered == method && !std::exchange(m_silent, true))
                                         onSilence();
                                 });
        communications.subscribe(answered, this, [this, unreadable](const Status &status) {
            if (!(m_silent && status == unreadable))
                onAnswer(status);
        });
        communications.subscribe(VelluneCommunicationEvent::CONNECTED_CHANGED, this, [this](bool connected) {
            if (!connected && m_silent)
                onLinkGone();
        });
        // The failure that follows tells nothing of the gateway, which has not heard of the request.
        communications.subscribe(VelluneCommunicationEvent::REQUEST_UNSENT, this,
                                 [this, method](const QString &unsent) {
                                     if (unsent == method && !m_silent)
                                         onUnsent();
                                 });
    }

    virtual void onAnswer(const Status &status) = 0;
    virtual void onSilence() = 0;
    /// The request never left, for want of a link.
    virtual void onUnsent()
    {
        end();
        SaveChecks::tellNotConnected("sent");
    }
    /// After a silence: no answer can come any more.
    virtual void onLinkGone() { end(); }

    void end()
    {
        CommunicationsController::Instance().unsubscribeAll(this);
        deleteLater();
    }

    /// Ends the wait for an answer that can't come any more.
    void giveUpUnlessConnected()
    {
        if (!CommunicationsController::Instance().IsConnected())
            end();
    }

private:
    bool m_silent = false;
};

} // namespace

/// A factory reset. A confirmed reset ends the connection, even when the page has gone by then. Any other
/// keeps it: a gateway that has not answered may still reset itself, and confirm it late, and if it drops
/// the link the app looks for it again.
class InfoView::FactoryReset : public LateAnswer<int>
{
public:
    static void await(InfoView *page)
    {
        delete s_current.data();
        s_current = new FactoryReset(page);
    }

private:
    // The reset may wait in the link's queue behind another request: its time counts from when it leaves.
    explicit FactoryReset(InfoView *page)
        : LateAnswer("Sys_FactoryReset", ReplyRelay::FACTORY_RESET_ANSWERED, UNREADABLE_STATUS)
        , m_page(page)
    {
        // A reset that never leaves is told by `onUnsent`, as the link fails it.
        m_deadline.startOnSending(
            {"Sys_FactoryReset"}, [this] { onDeadline(); }, [] {}, RESET_TIME);
    }

    // A refusal is told as soon as it comes; a confirmed reset ends the connection once its time is up.
    void onAnswer(const int &status) override
    {
        m_answer = status;
        if (m_deadlinePassed || status != 0)
            conclude();
    }

    void onSilence() override {}

    // The deadline tells what became of the reset.
    void onLinkGone() override
    {
        if (m_deadlinePassed)
            end();
    }

    void onDeadline()
    {
        m_deadlinePassed = true;
        if (m_answer) {
            conclude();
            return;
        }
        if (m_page)
            m_page->endReset(false);
        MessagePopup::show(AwaitedAnswer::TITLE, AwaitedAnswer::text(CHANGE));
        giveUpUnlessConnected();
    }

    void onUnsent() override
    {
        m_deadline.finish();
        if (m_page)
            m_page->endReset(false);
        LateAnswer::onUnsent();
    }

    void conclude()
    {
        end();
        AwaitedAnswer::withdraw(CHANGE);
        const bool confirmed = *m_answer == 0;
        if (confirmed) {
            CommunicationsController::Instance().closeConnection();
            reconnectAfterReset();
        } else
            MessagePopup::show("Error", RESET_REFUSED);
        if (m_page)
            m_page->endReset(confirmed);
    }

    static constexpr char CHANGE[] = "factory reset";
    static inline QPointer<FactoryReset> s_current;

    QPointer<InfoView> m_page;
    BoundedWait m_deadline;
    std::optional<int> m_answer;
    bool m_deadlinePassed = false;
};

/// A firmware upgrade, whose answer comes when the page is gone.
class InfoView::GatewayUpgrade : public LateAnswer<QString>
{
public:
    static void await()
    {
        delete s_current.data();
        s_current = new GatewayUpgrade;
    }

private:
    GatewayUpgrade()
        : LateAnswer("Sys_Upgrade", VelluneCommunicationEvent::GATEWAY_UPGRADE_RESPONSE,
                     QString::number(UNREADABLE_STATUS))
    {}

    void onAnswer(const QString &status) override
    {
        end();
        AwaitedAnswer::withdraw(CHANGE);
        showUpgradeResult(status);
    }

    void onSilence() override
    {
        MessagePopup::show(AwaitedAnswer::TITLE, AwaitedAnswer::text(CHANGE));
        giveUpUnlessConnected();
    }

    static constexpr char CHANGE[] = "upgrade";
    static inline QPointer<GatewayUpgrade> s_current;
};

InfoView::InfoView()
    : View("Info View")
{
    const auto &communications = CommunicationsController::Instance();
    m_hasGateway = communications.IsConnected();
    if (!m_hasGateway)
        return;
    m_serverType = "Type: " + communications.ServerType();
    m_serverVersion = "Version: " + communications.ServerVersion() + '-' + communications.ServerRevision();
    if (const QString id = communications.ServerHID(); !id.isEmpty())
        m_serverMac = "MAC: " + id;
}

QString InfoView::clientVersion()
{
    return "Version: " + ConfigurationManager::getApplicationVersion();
}

QString InfoView::operatingSystem()
{
    return QSysInfo::prettyProductName();
}

void InfoView::askForFactoryReset()
{
    MessagePopup::confirm("Confirmation",
                          "Factory Reset will erase all the data from your gateway. This includes Devices, "
                          "Wizards, Scenes and Security Settings. Do you want to continue?",
                          this, [this] { resetGateway(); });
}

void InfoView::askForUpgrade()
{
    MessagePopup::confirm("Confirmation", "Upgrade can take up to 5 minutes, do you want to continue?", this,
                          [this] { upgradeGateway(); });
}

void InfoView::opened()
{
    callLater(CHECK_DELAY, this, [this] { checkUpgrade(); });
}

void InfoView::checkUpgrade()
{
    auto &communications = CommunicationsController::Instance();
    if (m_resetting || !communications.IsFeaturePresent("gateway_upgrade"))
        return;

    communications.subscribe(VelluneCommunicationEvent::GATEWAY_FIRMWARE_UPDATE_AVAILABLE, this,
                             &InfoView::updateAvilable);
    communications.subscribe(VelluneCommunicationEvent::GATEWAY_FIRMWARE_UPDATE_NOT_AVAILABLE, this,
                             &InfoView::updateNotAvilable);
    communications.subscribe(VelluneCommunicationEvent::GATEWAY_FIRMWARE_CHECK_FAILED, this,
                             &InfoView::onCheckFailed);
    strip()->showBusy("Checking remote upgrades...");
    m_checkWait.start([this] { onCheckFailed(); });
    communications.requestAvailableUpgradeInfo();
}

void InfoView::endCheck(bool upgradeOffered)
{
    CommunicationsController::Instance().unsubscribeAll(this);
    m_checkWait.finish();
    m_upgradeOffered = upgradeOffered;
    emit changed();
}

void InfoView::updateAvilable()
{
    endCheck(true);
    strip()->hide();
}

void InfoView::updateNotAvilable()
{
    endCheck(false);
    strip()->showNotice("You have the latest gateway firmware version", 0ms);
}

void InfoView::onCheckFailed()
{
    endCheck(false);
    strip()->showAlert("Could not check for gateway upgrades.", 0ms);
}

void InfoView::resetGateway()
{
    auto &communications = CommunicationsController::Instance();
    if (!SaveChecks::isConnected("sent")) {
        communications.connectToAvailableConnections();
        return;
    }

    m_resetting = true;
    endCheck(m_upgradeOffered);
    strip()->showBusy("Factory reset...");
    if (communications.InDiscovery())
        communications.stopDeviceDiscovery(
            DeviceDescriptorManager::Instance().MainCoordinatorDeviceAddress());
    FactoryReset::await(this);
    communications.factoryReset();
}

void InfoView::endReset(bool confirmed)
{
    if (confirmed) {
        close();
        return;
    }
    m_resetting = false;
    strip()->hide();
    emit changed();
}

void InfoView::upgradeGateway()
{
    auto &communications = CommunicationsController::Instance();
    if (!communications.IsConnected()) {
        showUntilConnected(*strip(), UserMessages::NO_CONNECTION);
        return;
    }

    GatewayUpgrade::await();
    communications.getGatewayUpgrade();
    close();
}
