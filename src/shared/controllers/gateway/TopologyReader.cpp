#include "shared/controllers/gateway/TopologyReader.h"

#include "qkFramework/Communications/Reply.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/ModelCatalog.h"

#include <QJsonArray>

namespace {

constexpr auto TABLE_LIFETIME = 600s;
constexpr auto TABLE_REQUEST = "Nwk_GetTableFromController";
constexpr QChar ACCEPTED = u'0';
constexpr QChar NETWORK_FAILURE = u'1';
constexpr std::array ERRORS{"Network failure", "Resource is busy", "Gateway not found", "Network timeout"};

QString cacheKey(quint32 address)
{
    return "network_topology_" + QString::number(address);
}

bool isReadable(const QString &text)
{
    try {
        const QJsonValue table = Reply::parseJson(text)[0]["table"];
        Reply::checkItemCount(table.toArray().size());
        return table.isArray();
    } catch (const Reply::Unreadable &) {
        return false;
    }
}

} // namespace

std::optional<QString> TopologyReader::request(std::optional<quint32> address, bool useCache)
{
    if (!gateway() || !front().IsFeaturePresent("get_network_topology"))
        return std::nullopt;

    const ModelCatalog *catalog = front().modelCatalog();
    const quint32 coordinator = address.value_or(catalog ? catalog->MainCoordinatorDeviceAddress() : 0);
    if (useCache && !CacheManager::Instance().oldObject(cacheKey(coordinator)))
        return CacheManager::Instance().retriveObject<QString>(cacheKey(coordinator));

    gateway()->subscribe(ObjectEvent::NWK_ACTIVE_NWK_TABLE, this, &TopologyReader::onAnswer);
    ask(*gateway(), coordinator);
    return std::nullopt;
}

// A read that joins the same one still queued gets no status of its own, nor table.
void TopologyReader::ask(VelluneController &controller, quint32 coordinator)
{
    if (!controller.requestNetworkTopology(coordinator))
        m_awaitingStatus.append(coordinator);
}

// What a lost link was still to bring never comes, and the views wait for it: the new link asks again,
// after its login, which goes ahead of all else.
void TopologyReader::attach(VelluneController &controller)
{
    m_silent = false;
    m_unsent = false;
    // Neither a silence nor a request that never left for want of a link is a refusal of the gateway.
    controller.subscribe(ObjectEvent::REQUEST_UNANSWERED, this,
                         [this](const QString &method) { m_silent |= method == TABLE_REQUEST; });
    controller.subscribe(ObjectEvent::REQUEST_UNSENT, this,
                         [this](const QString &method) { m_unsent |= method == TABLE_REQUEST; });
    const QList<quint32> lost = std::exchange(m_awaitingStatus, {}) + std::exchange(m_awaitingTable, {});
    for (const quint32 coordinator : lost) {
        controller.subscribe(ObjectEvent::NWK_ACTIVE_NWK_TABLE, this, &TopologyReader::onAnswer);
        ask(controller, coordinator);
    }
}

// A request that met silence is no refusal: the gateway may just need more time.
void TopologyReader::onRequestFailed(const QString &method)
{
    if (method != TABLE_REQUEST)
        return;
    const bool unsent = std::exchange(m_unsent, false);
    if (!std::exchange(m_silent, false) && !unsent) {
        onStatus(NETWORK_FAILURE);
        return;
    }
    if (!m_awaitingStatus.isEmpty())
        m_awaitingStatus.removeFirst();
    front().raise(unsent ? VelluneCommunicationEvent::NETWORK_TOPOLOGY_UNSENT
                         : VelluneCommunicationEvent::NETWORK_TOPOLOGY_UNANSWERED);
}

void TopologyReader::onAnswer(const QString &text)
{
    if (text.size() == 1)
        onStatus(text.front());
    else
        onTable(text);
}

void TopologyReader::onStatus(QChar status)
{
    if (!m_awaitingStatus.isEmpty()) {
        const quint32 coordinator = m_awaitingStatus.takeFirst();
        if (status == ACCEPTED)
            m_awaitingTable.append(coordinator);
    } else if (status != ACCEPTED && !m_awaitingTable.isEmpty()) {
        m_awaitingTable.removeFirst();
    }

    const int error = status.unicode() - NETWORK_FAILURE.unicode();
    if (error >= 0 && error < std::ssize(ERRORS))
        front().raise(VelluneCommunicationEvent::NETWORK_TOPOLOGY_ERROR, ERRORS.at(size_t(error)));
}

void TopologyReader::onTable(const QString &text)
{
    // Tables can get lost, so with several coordinators awaited there is no telling whose this is.
    QList<quint32> &awaited = m_awaitingTable.isEmpty() ? m_awaitingStatus : m_awaitingTable;
    std::optional<quint32> coordinator;
    if (!awaited.isEmpty()) {
        const quint32 oldest = awaited.takeFirst();
        if (awaited.count(oldest) == awaited.size())
            coordinator = oldest;
    }

    if (!isReadable(text)) {
        front().raise(VelluneCommunicationEvent::NETWORK_TOPOLOGY_ERROR, UNREADABLE);
        return;
    }
    if (coordinator)
        CacheManager::Instance().saveObject(text, cacheKey(*coordinator), TABLE_LIFETIME);
    front().raise(VelluneCommunicationEvent::NETWORK_TOPOLOGY_ARRIVED, text);
}
