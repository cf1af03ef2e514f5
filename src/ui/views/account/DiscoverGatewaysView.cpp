/*
 * Runs a cloud discovery, follows the connection probes of the gateways it found, and saves the
 * chosen ones. discover() resets everything and requests the list; onDiscovered then shows it, and
 * each probe answer rebuilds the online and offline rows from the controller's current data. The
 * user's choices are kept apart from the rows, by position in the discovered list, so they survive
 * each rebuild. save() hands the chosen rows to the account or to the local store, depending on
 * the login.
 */
#include "ui/views/account/DiscoverGatewaysView.h"

#include "platform/Digest.h"
#include "shared/Settings.h"
#include "shared/controllers/cloud/CloudGateways.h"
#include "ui/Quenlith.h"
#include "ui/views/account/AccountGateways.h"
#include "ui/views/account/CloudAnswer.h"
#include "ui/views/settings/SettingsView.h"

namespace {

using Events = VelluneCommunicationEvent;

// One limit spans the discovery request and the probes after it; the timer isn't restarted in
// between.
constexpr Milliseconds SEARCH_LIMIT = 60s;

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

QList<Connection> discovered()
{
    const std::optional<CloudAccountData> &account = controller().CloudData();
    return account && account->discovered_gateways ? *account->discovered_gateways : QList<Connection>();
}

QString endpointOf(const Connection &gateway)
{
    // The local pair is preferred, and a pair counts only when both halves are usable. A local
    // host with port 0 is passed over, so a Hostname of "gw" with Port 80 gives "gw:80". With
    // neither pair usable the text is empty.
    for (const auto &[host, port] :
         {std::pair(gateway.LocalHostName, gateway.LocalPort), std::pair(gateway.Hostname, gateway.Port)}) {
        if (!host.value_or(QString()).isEmpty() && port.value_or(0) != 0)
            return *host + ':' + QString::number(*port);
    }
    return {};
}

QString factoryDigest()
{
    // Connections carry the password as a digest, so the default has to be hashed before it can be
    // stored or compared.
    return sha1Text(Settings::Instance().defaultGatewayPassword());
}

/// The factory password is only a guess, for a gateway that has never been saved.
QString bestKnownDigest(const Connection &gateway)
{
    const std::optional<Connection> saved = PersistenceController::Instance().findGateway(gateway);
    return saved ? saved->Password : factoryDigest();
}

void saveLocally(QList<Connection> gateways)
{
    for (Connection &gateway : gateways) {
        // Whatever password the discovered entry carries is overwritten here, unlike in
        // saveToAccount, which keeps one that differs from the factory digest.
        gateway.Password = bestKnownDigest(gateway);
        // With an owner it would be listed only while that owner is logged in.
        gateway.UserID.reset();
    }
    PersistenceController::Instance().syncConnections(gateways, true, false);

    showSavedGateways();
    // The navigation is committed before the list is looked up on the menu pane. Either may be
    // absent, and then its step is skipped.
    if (Navigator *menu = Quenlith::Instance().MenuViewNavigator())
        menu->commit();
    if (SettingsView *list = SettingsView::onMenuPane()) {
        list->setPopToAreas(false);
        list->updateList(false);
    }
}

void finishSaveToAccount(const QString &title, const QString &message)
{
    // Reached after a successful and a failed save alike, to bring the local connections in line
    // with what the account now holds. A failure of this rereading stays silent, as the message
    // below already tells how the save went.
    awaitCloudAnswer(
        &Quenlith::Instance(), Events::IMPORTED_CONNECTIONS_DATA_ARRIVED, Events::IMPORT_CONNECTIONS_ERROR,
        [] {
            // Tests only that the service gave a list: a result with 0 synchronized gateways still
            // opens it.
            if (storeAccountGateways())
                showSavedGateways();
        },
        [](const QString &) {});
    controller().CloudRequestGateways();
    MessagePopup::finishBusy(title, message);
}

void saveToAccount(QList<Connection> gateways)
{
    for (Connection &gateway : gateways) {
        // Only the factory digest is treated as a guess and looked up. A gateway saved here with
        // its own password gets that one, and one never saved keeps the factory digest.
        if (gateway.Password == factoryDigest())
            gateway.Password = bestKnownDigest(gateway);
    }

    MessagePopup::showBusy("Saving", gateways.size() == 1 ? "Saving your Gateway" : "Saving your Gateways");
    // A wait that stayed would take some later synchronization for this one.
    controller().subscribe(CloudGateways::SYNC_REFUSED, &Quenlith::Instance(), [] {
        controller().unsubscribe(Events::GATEWAY_SYNC_SUCCESS, &Quenlith::Instance());
        controller().unsubscribe(Events::GATEWAY_SYNC_ERROR, &Quenlith::Instance());
    });
    awaitCloudAnswer(
        &Quenlith::Instance(), Events::GATEWAY_SYNC_SUCCESS, Events::GATEWAY_SYNC_ERROR,
        [] { finishSaveToAccount("Gateway Saved", "Your gateway was saved successfully."); },
        [](const QString &) {
            finishSaveToAccount("Gateways save error",
                                "There was an error saving your gateways, please try again");
        });
    // Sent last, when the handlers for success, error and refusal are all in place.
    controller().CloudSyncConnections(gateways, true);
}

} // namespace

DiscoverGatewaysView::DiscoverGatewaysView()
    : View("Discover New Gateways")
{}

RowModel<DiscoverGatewaysView::Row> DiscoverGatewaysView::makeList()
{
    // Both lists share these roles. The position is the index among all discovered gateways, not
    // the row's index in its list, and is what setSelected expects back.
    return {{"position", &Row::position},
            {"name", [](const Row &row) { return row.con.ConnectionName; }},
            {"endpoint", [](const Row &row) { return endpointOf(row.con); }},
            {"reachable", [](const Row &row) { return row.con.Reachable; }},
            {"chosen", &Row::selected}};
}

void DiscoverGatewaysView::discover()
{
    // Drops the probe handlers of an earlier search, so their late answers can't fill the lists
    // just emptied. It has to come before the new wait, which has the same owner and would be
    // removed too.
    controller().unsubscribeAll(this);
    m_online.setRows({});
    m_offline.setRows({});
    m_choices.clear();
    m_testedCount = 0;
    m_searching = true;
    m_failure.clear();
    emit changed();

    strip()->showBusy("Discovering Gateways...");
    m_searchLimit.startOnce(SEARCH_LIMIT, [this] { endSearch(); });
    awaitCloudAnswer(this, Events::DEVICE_DISCOVERY_SUCCESS, Events::DEVICE_DISCOVERY_ERROR,
                     std::bind_front(&DiscoverGatewaysView::onDiscovered, this),
                     std::bind_front(&DiscoverGatewaysView::onDiscoveryFailed, this));
    controller().CloudDiscoverDevices();
}

void DiscoverGatewaysView::onDiscovered()
{
    const qsizetype count = discovered().size();
    if (count == 0) {
        // The search is closed before the question appears, as a yes calls discover() and starts a
        // new one.
        endSearch();
        MessagePopup::confirm("No Gateways found",
                              "Did not find any Gateways in the network, do you want to try again?", this,
                              [this] { discover(); });
        return;
    }

    // A failed probe is an answer as well, so both events advance the count; reachability is read
    // from the gateway itself.
    controller().subscribe(Events::GATEWAY_CONNECTION_SUCCESS, this, &DiscoverGatewaysView::onProbeAnswered);
    controller().subscribe(Events::GATEWAY_CONNECTION_ERROR, this, &DiscoverGatewaysView::onProbeAnswered);
    strip()->Label(QString("Discovered %1 Gateways, testing connectivity...").arg(count));
    updateGatewayList();
    // Saving is possible from here on, while the probes are still running.
    m_canSave = true;
    emit changed();
}

void DiscoverGatewaysView::onDiscoveryFailed(const QString &message)
{
    // Set before endSearch(), whose changed signal makes the view read emptyText again.
    m_failure = messageOr(message, "Error Discovering devices, please try again");
    endSearch();
    MessagePopup::show("No Gateways Found", m_failure);
}

QString DiscoverGatewaysView::emptyText() const
{
    if (!m_failure.isEmpty())
        return m_failure;
    return m_showsOffline ? "" : "Your gateway must be switched on, and on the same network as this device.";
}

void DiscoverGatewaysView::onProbeAnswered()
{
    // The probes of an earlier discovery may still be answering.
    const qsizetype count = discovered().size();
    // The cap keeps the label within range: with 3 gateways, a fourth answer leaves the count at
    // 3.
    m_testedCount = std::min(m_testedCount + 1, count);
    updateGatewayList();
    strip()->Label(
        QString("Discovered %1 Gateways, testing connectivity (%2 of %1)...").arg(count).arg(m_testedCount));
    if (m_testedCount == count)
        endSearch();
}

void DiscoverGatewaysView::endSearch()
{
    // Timeout, empty result, failure and last probe all end here. Stopping the timer keeps the
    // limit from ending a later search early.
    m_searchLimit.stop();
    strip()->hide();
    m_searching = false;
    emit changed();
}

void DiscoverGatewaysView::updateGatewayList()
{
    const QList<Connection> gateways = discovered();
    QList<Row> online, offline;
    for (int position = 0; position < gateways.size(); ++position) {
        Connection gateway = gateways[position];
        gateway.ConnectionID = -1;
        // A choice by the user wins, even one that switched a gateway off. Without one, only a
        // sole, reachable gateway is preselected: 1 found and reachable starts chosen, 2 reachable
        // ones both start unchosen.
        const bool selected = m_choices.value(position, gateway.Reachable && gateways.size() == 1);
        (gateway.Reachable ? online : offline).append({position, gateway, selected});
    }
    m_online.setRows(online);
    m_offline.setRows(offline);
}

void DiscoverGatewaysView::setSelected(int position, bool selected)
{
    // The choice goes into the hash and not into the row, because the next probe answer replaces
    // the rows.
    m_choices.insert(position, selected);
    updateGatewayList();
}

void DiscoverGatewaysView::save()
{
    QList<Connection> chosen;
    // Offline gateways can be saved too. The rows hold copies whose ConnectionID is -1, and those
    // copies are what gets saved.
    for (const Row &row : m_online.rows() + m_offline.rows()) {
        if (row.selected)
            chosen.append(row.con);
    }
    m_canSave = false;
    emit changed();
    if (chosen.isEmpty())
        return;
    if (controller().UserLoggedIn())
        saveToAccount(chosen);
    else
        saveLocally(chosen);
}
