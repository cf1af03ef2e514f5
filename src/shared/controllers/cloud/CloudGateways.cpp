/*
 * Lists, discovers, probes, synchronizes and unlinks gateways through the account's request
 * sender, and raises the outcomes as events. Discovery leads on to probing: the gateways found are
 * stored in the account data, and one probe per gateway is started at staggered times. Each probe
 * reports to `finishProbe`, which finds the gateway in that list again and updates it.
 * Synchronization sends local connections to the service and writes the cloud ids from the reply
 * back into the saved ones.
 */
#include "shared/controllers/cloud/CloudGateways.h"

#include "shared/UserMessages.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/controllers/cloud/CloudRecords.h"
#include "shared/controllers/cloud/GatewayProbe.h"
#include "shared/events/VelluneCommunicationEvent.h"

#include <QJsonArray>

namespace {

using Events = VelluneCommunicationEvent;

// Spreads the probes out: the first three gateways of a discovery start at 0, 100 and 200 ms.
constexpr Milliseconds PROBE_SPACING = 100ms;
constexpr Milliseconds DISCOVERY_LIMIT = 20s;

/// Gateways without an id are told apart by their addresses.
bool isSameGateway(const Connection &one, const Connection &other)
{
    const auto addresses = [](const Connection &connection) {
        return std::tie(connection.LocalHostName, connection.LocalPort, connection.Hostname, connection.Port);
    };
    // The ids must be equal in any case. An equal id that isn't empty settles it even if the
    // addresses have changed; otherwise all four address parts must agree.
    return one.HID == other.HID && (!one.HID.value_or("").isEmpty() || addresses(one) == addresses(other));
}

} // namespace

CloudGateways::CloudGateways(EventSource &events, CloudAccount &account)
    : m_events(events)
    , m_account(account)
{
    // A saved connection that needs syncing is sent alone and not as a discovery, so it keeps its
    // own timestamp.
    PersistenceController::Instance().subscribe(
        PersistenceController::CLOUD_SYNC_NEEDED, this,
        [this](const Connection &newer) { synchronize({newer}, false); });
}

void CloudGateways::requestList()
{
    m_account.requests().send({.path = "user/gateways", .withCookie = true}, [this](const CloudReply &reply) {
        if (!reply.succeeded())
            return m_events.raise(Events::IMPORT_CONNECTIONS_ERROR, reply.errorText());

        // Success is read from the JSON itself, so `json` is set here.
        const QList<Connection> gateways = CloudRecords::connections(*reply.json);
        // A reply without a gateway array leaves the known list alone, though the event then
        // carries an empty one.
        if (reply[u"gateways"].isArray())
            m_account.editData().gateways = gateways;
        m_events.raise(Events::IMPORTED_CONNECTIONS_DATA_ARRIVED, gateways);
    });
}

void CloudGateways::discover()
{
    m_account.requests().send({.path = "gateway/byip", .withCookie = true, .timeLimit = DISCOVERY_LIMIT},
                              [this](const CloudReply &reply) { finishDiscovery(reply); });
}

bool CloudGateways::probe(const Connection &connection)
{
    if (!GatewayProbe::hasAddress(connection)) {
        finishProbe(connection, false);
        return false;
    }
    // The probe starts in its constructor and deletes itself when it ends; as a child it also goes
    // with this object if that comes first.
    new GatewayProbe(connection, this, std::bind_front(&CloudGateways::finishProbe, this));
    return true;
}

// The form carries a count and then one field per connection, named by its index: two connections
// give `count` 2 and the fields `0` and `1`, each holding a JSON text.
void CloudGateways::synchronize(const QList<Connection> &connections, bool discovery)
{
    CloudRequest request{.path = "gateway/synchronize",
                         .fields = {{"count", QString::number(connections.size())},
                                    {"is_discover", discovery ? "true" : "false"}},
                         .withCookie = true,
                         .withFormat = false};
    for (qsizetype index = 0; index < connections.size(); ++index) {
        request.fields.append(
            {QString::number(index), CloudRecords::synchronizeRecord(connections[index], discovery)});
    }
    m_account.requests().send(request, [this](const CloudReply &reply) { finishSynchronization(reply); });
}

// The hardware-side `hid` is preferred and goes as a field; the cloud id is the second choice and
// goes into the path. With neither, no request is sent and no event is raised.
void CloudGateways::unlink(const Connection &connection)
{
    CloudRequest request{.path = "gateway/unlink", .withCookie = true};
    if (const QString hid = connection.HID.value_or(""); !hid.isEmpty())
        request.fields = {{"hid", hid}};
    else if (const QString cloudId = connection.ConnectionCloudID.value_or(""); !cloudId.isEmpty())
        request.path += '/' + QString::fromLatin1(QUrl::toPercentEncoding(cloudId));
    else
        return;

    m_account.requests().send(request, [this](const CloudReply &reply) {
        if (reply.succeeded())
            return m_events.raise(Events::GATEWAY_UNLINK_SUCCESS);
        m_events.raise(Events::GATEWAY_UNLINK_ERROR,
                       reply.errorText("Error when deleting your gateways, please try again"));
    });
}

void CloudGateways::finishDiscovery(const CloudReply &reply)
{
    if (!reply.succeeded())
        return m_events.raise(Events::DEVICE_DISCOVERY_ERROR, reply.errorText());

    // Gateways whose record names no owner are given to the active user, if there is one.
    QList<Connection> found = CloudRecords::connections(*reply.json, m_account.activeUserId());
    Milliseconds delay = 0ms;
    for (Connection &connection : found) {
        // Lets the probe fall back to the outside address when the local one fails; it clears the
        // mark when it does.
        connection.LocalConnectionActive = true;
        // The lambda holds its own copy of the connection, since `found` is gone by the time later
        // probes start.
        callLater(delay, this, [this, connection] { probe(connection); });
        delay += PROBE_SPACING;
    }
    m_account.editData().discovered_gateways = found;
    m_events.raise(Events::DEVICE_DISCOVERY_SUCCESS);
}

// Also runs for connections that were not discovered, or whose list has been replaced meanwhile.
// The event is raised all the same, with the connection as the probe left it.
void CloudGateways::finishProbe(const Connection &probed, bool answered)
{
    Connection result = probed;
    // Looks through `data()` first, because `editData()` would create account data that isn't
    // there.
    if (m_account.data() && m_account.data()->discovered_gateways) {
        QList<Connection> &found = *m_account.editData().discovered_gateways;
        const auto match = std::ranges::find_if(found, std::bind_front(isSameGateway, probed));
        if (match != found.end()) {
            match->LocalConnectionActive = probed.LocalConnectionActive;
            // A failed probe doesn't reset `Reachable`; it keeps its earlier value.
            if (answered)
                match->Reachable = result.Reachable = true;
        }
    }
    m_events.raise(answered ? Events::GATEWAY_CONNECTION_SUCCESS : Events::GATEWAY_CONNECTION_ERROR, result);
}

// Results are handled in order and the first refusal ends the loop. Cloud ids taken over up to
// then, including that of the refused gateway, stay saved, and `GATEWAY_SYNC_SUCCESS` is not
// raised.
void CloudGateways::finishSynchronization(const CloudReply &reply)
{
    if (!reply.succeeded() || !reply[u"response"].isArray()) {
        return m_events.raise(
            Events::GATEWAY_SYNC_ERROR,
            reply.errorText("Error synchronizing gateways, please restart the App and try again"));
    }

    PersistenceController &store = PersistenceController::Instance();
    const QList<Connection> saved = store.loadConnections();
    for (const QJsonValue result : reply[u"response"].toArray()) {
        const QJsonValue gateway = result["gateway"];
        const std::optional<int> id = CloudRecords::integer(gateway["inner_clientid"]);
        // `inner_clientid` is the `ConnectionID` that `synchronizeRecord` sent. Results for ids
        // that aren't saved here change no connection.
        if (id && std::ranges::find(saved, *id, &Connection::ConnectionID) != saved.end()) {
            store.updateConnection(*id, [&](Connection &connection) {
                connection.ConnectionCloudID = CloudRecords::text(gateway["_id"]);
            });
        }
        if (const QString message = result["message"].toString(); message.contains("Not updated")) {
            UserMessages::show("Sync Error", message + "\nPlease delete this gateway and add it again.");
            return m_events.raise(SYNC_REFUSED);
        }
    }
    m_events.raise(Events::GATEWAY_SYNC_SUCCESS);
}
