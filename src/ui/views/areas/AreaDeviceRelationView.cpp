/*
 * Shows which devices are in an area, or which areas hold a device, and links or unlinks them one
 * at a time. Once there is an authenticated connection, loadItems() shows the cached list or waits
 * for one to be read. setPresent() records the wanted state in m_change, and the area lists that
 * follow decide whether it came true. A change that gets no answer moves to m_unanswered, so that
 * a later list can still confirm it.
 */
#include "ui/views/areas/AreaDeviceRelationView.h"

#include "shared/controllers/CacheManager.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/ConfigurationManager.h"
#include "ui/components/popups/MessagePopup.h"

namespace {

using Events = VelluneCommunicationEvent;

constexpr Milliseconds NOTICE_TIME = 600ms;
constexpr Milliseconds STAYING = 0ms;

} // namespace

AreaDeviceRelationView::AreaDeviceRelationView(const Area &area)
    : AreaDeviceRelationView("Devices in " + area.areaName, {.area = area}, true)
{}

AreaDeviceRelationView::AreaDeviceRelationView(const Device &device)
    : AreaDeviceRelationView("Areas with " + device.deviceName, {.device = device}, false)
{}

// Only one half of the subject is filled in, the area or the device. fillRows() pairs it with each
// item to form a row.
AreaDeviceRelationView::AreaDeviceRelationView(const QString &title, const Pair &subject, bool isDevicesList)
    : View(title)
    , m_subject(subject)
    , m_isDevicesList(isDevicesList)
    , m_items{{"key",
               [](const Pair &pair) {
                   // Both ids together, as one half is the same in all rows: area 3 with device 12
                   // gives "3/12".
                   return QString("%1/%2").arg(pair.area.areaID).arg(pair.device.deviceAddress);
               }},
              {"name",
               [this](const Pair &pair) {
                   return m_isDevicesList ? pair.device.deviceName : pair.area.areaName;
               }},
              {"picture", [this](const Pair &pair) { return pictureOf(pair); }},
              {"present",
               [this](const Pair &pair) { return isChanged(pair) ? m_change->present : pair.isLinked(); }}}
{}

void AreaDeviceRelationView::setPresent(int index, bool present)
{
    const Pair *row = m_items.at(index);
    // One change at a time: a second switch is ignored until the first has ended.
    if (!row || m_change)
        return;
    // Copied, because redrawRows() replaces the rows before the request is sent, and `row` points
    // into them.
    Pair pair = *row;
    // From here the row shows the wanted state in place of the link it has.
    m_change = Change{pair.area.areaID, pair.device.deviceAddress, present};
    // A new change gives up waiting for an earlier one to be confirmed.
    m_unanswered.reset();
    m_changeWait.start(
        {present ? "Areas_AddNode" : "Areas_RemoveNode"}, [this] { onChangeUnanswered(); },
        [] { CommunicationsController::Instance().getAreas(true); });
    MessagePopup::showBusy("Updating...", "The device is being " + m_change->verb(), false, this);
    redrawRows();

    if (present)
        CommunicationsController::Instance().addDeviceToArea(pair.device, pair.area);
    else
        CommunicationsController::Instance().removeDeviceFromArea(pair.device, pair.area);
}

void AreaDeviceRelationView::opened()
{
    auto &communications = CommunicationsController::Instance();
    // Needed in both modes, since the outcome of a change is read from the areas even when the
    // rows are devices.
    communications.subscribe(Events::ON_GET_AREAS_SUCCEEDED, this, &AreaDeviceRelationView::onAreasArrived);
    communications.subscribe(Events::REQUEST_FAILED, this, &AreaDeviceRelationView::onRequestFailed);
    beginWait("Loading...");
    if (communications.IsConnected()) {
        loadItems();
        return;
    }
    // Subscribed before connecting, so that the first state change is not missed.
    communications.subscribe(Events::ON_COMMUNICATION_STATE_CHANGE, this,
                             &AreaDeviceRelationView::onCommunicationStateChange);
    communications.subscribe(Events::NO_CONNECTION_CONFIGURED, this, &AreaDeviceRelationView::onNoConnection);
    communications.subscribe(Events::NO_CONNECTION_ACTIVE, this, &AreaDeviceRelationView::onNoConnection);
    communications.connectToAvailableConnections();
}

void AreaDeviceRelationView::onCommunicationStateChange(const CommunicationStateChange &change)
{
    switch (change.State) {
    case CommunicationState::ON_CONNECTION_SOURCE_CHANGED:
        beginWait(change.Data);
        break;
    case CommunicationState::ON_CONNECTIONERROR:
        endWait();
        strip()->showAlert("Gateway offline, check connections.", STAYING);
        break;
    case CommunicationState::ON_AUTHETICATIONERROR:
        endWait();
        strip()->showAlert("Incorrect Password, please check your password and try again.", STAYING);
        break;
    case CommunicationState::ON_AUTHENTICATIONSUCCESS:
        // Loading waits for authentication; the connection alone, in the cases below, starts
        // nothing.
        loadItems();
        break;
    case CommunicationState::ON_CONNECTIONSUCCESS:
    case CommunicationState::ON_SERVER_READY:
        break;
    }
}

void AreaDeviceRelationView::onNoConnection()
{
    endWait();
    MessagePopup::show("Not connected", "Please connect to a Gateway.");
}

void AreaDeviceRelationView::loadItems()
{
    auto &communications = CommunicationsController::Instance();
    if (m_isDevicesList)
        loadItems(Events::ON_GET_DEVICES_SUCCEEDED, communications.getDevices(),
                  CommunicationsController::DEVICE_READS);
    else
        loadItems(Events::ON_GET_AREAS_SUCCEEDED, communications.getAreas(),
                  {"Areas_GetAreas", "Areas_GetArea"});
}

template<typename Item>
void AreaDeviceRelationView::loadItems(Event<QList<Item>> arrived, const std::optional<QList<Item>> &cached,
                                       const QStringList &reads)
{
    const auto show = [this](const QList<Item> &items) {
        fillRows(items);
        reportList(items.isEmpty());
    };
    // Also subscribed when there is a cached list, so that a fresh one replaces it. As it fires
    // once, later lists are not reported as a load.
    CommunicationsController::Instance().subscribe(arrived, this, show, {.once = true});
    // Must be set before show(), because reportList() picks its notice by it.
    m_hasCachedItems = cached.has_value();
    if (cached)
        show(*cached);
    else
        awaitItems(reads);
}

void AreaDeviceRelationView::awaitItems(const QStringList &reads)
{
    beginWaitForGateway("Loading...", reads);
    // The view is busy meanwhile; the read's own wait tells a refusal at once, as well as silence.
    m_readWait.start(reads, [this](const char *outcome) { failWait(outcome); });
}

void AreaDeviceRelationView::fillRows(const QList<Device> &devices)
{
    QList<Pair> rows;
    for (const Device &device : devices) {
        // Devices of this model get no row.
        if (device.modelId != "Messenger")
            rows.append({m_subject.area, device});
    }
    m_items.setRows(rows);
}

void AreaDeviceRelationView::fillRows(const QList<Area> &areas)
{
    QList<Pair> rows;
    for (const Area &area : areas) {
        // The local area gets no row.
        if (area.areaID != Area::LOCAL_ID)
            rows.append({area, m_subject.device});
    }
    m_items.setRows(rows);
}

void AreaDeviceRelationView::reportList(bool isEmpty)
{
    m_readWait.finish();
    endWait();
    // Notices are only for a list that was cached. Without one, an empty result hides the strip
    // and a filled one says nothing.
    const auto key =
        m_isDevicesList ? CommunicationsController::DEVICES_KEY : CommunicationsController::AREAS_KEY;
    // An empty list has its own page, which says so.
    if (m_hasCachedItems && CacheManager::Instance().oldObject(key))
        strip()->showNotice("Items updated", NOTICE_TIME);
    else if (isEmpty)
        strip()->hide();
    else if (m_hasCachedItems && !isBuiltAgain())
        strip()->showNotice("No items updated", NOTICE_TIME);
    m_loaded = true;
    emit changed();
}

void AreaDeviceRelationView::onAreasArrived(const QList<Area> &areas)
{
    // The rows are brought up to date first, as finishChange() reads the outcome from them. After
    // a change the first list only sets `answered`; the second finds it set and finishes.
    if (m_isDevicesList) {
        const auto area = std::ranges::find(areas, m_subject.area.areaID, &Area::areaID);
        // An area that is no longer listed loses its nodes, so all its devices show as absent.
        // Each row holds its own copy of the area and has to be updated too.
        m_subject.area.nodes = area == areas.end() ? QList<quint32>() : area->nodes;
        for (int index = 0; index < m_items.count(); ++index)
            m_items.update(index, [this](Pair &pair) { pair.area = m_subject.area; });
    } else {
        fillRows(areas);
    }

    // A change brings two lists: one with the gateway's answer, and then the one that is read back.
    if (m_change && std::exchange(m_change->answered, true))
        finishChange();

    if (!m_unanswered)
        return;
    const auto area = std::ranges::find(areas, m_unanswered->areaId, &Area::areaID);
    // Compares the link with what was wanted: a removal is confirmed when the address is missing.
    // If the area itself is gone, nothing is confirmed.
    if (area != areas.end() && area->nodes.contains(m_unanswered->address) == m_unanswered->present) {
        m_unanswered.reset();
        m_changeWait.finish();
        AwaitedAnswer::withdraw();
    }
}

/// When the areas can't be read back, the gateway's answer to the change is all there is to go by.
void AreaDeviceRelationView::onRequestFailed(const QString &method)
{
    // The prefix matches both "Areas_GetAreas" and "Areas_GetArea".
    if (m_change && method.startsWith("Areas_GetArea"))
        finishChange();
}

void AreaDeviceRelationView::finishChange()
{
    m_changeWait.finish();
    const auto row =
        std::ranges::find_if(m_items.rows(), [this](const Pair &pair) { return isChanged(pair); });
    // Success means that the row's link now equals the wanted state. A row that has vanished
    // counts as a failure.
    if (row != m_items.rows().end() && row->isLinked() == m_change->present)
        endChange("Operation successful", "Device successfully " + m_change->verb());
    else
        endChange("Error", "The device could not be " + m_change->verb() + ", please try again.");
}

// The gateway may still carry the change out: the areas are read again once it is heard from.
void AreaDeviceRelationView::onChangeUnanswered()
{
    // Kept before endChange() clears m_change.
    m_unanswered = m_change;
    endChange(AwaitedAnswer::TITLE, AwaitedAnswer::text());
}

void AreaDeviceRelationView::endChange(const QString &title, const QString &outcome)
{
    // Cleared before redrawing, so that the row falls back to its real link and a failed switch
    // returns to its old position.
    m_change.reset();
    redrawRows();
    MessagePopup::finishBusy(title, outcome);
}

bool AreaDeviceRelationView::isChanged(const Pair &pair) const
{
    return m_change && pair.area.areaID == m_change->areaId && pair.device.deviceAddress == m_change->address;
}

QString AreaDeviceRelationView::pictureOf(const Pair &pair) const
{
    const auto &configuration = ConfigurationManager::Instance();
    return m_isDevicesList ? configuration.getDeviceImage(pair.device.devicePicture)
                           : configuration.getAreaImage(pair.area.picName);
}

void AreaDeviceRelationView::redrawRows()
{
    // What a row shows depends on m_change as well as on its pair, and the model can't see that
    // change. Setting a copy of the same rows makes it show them again.
    m_items.setRows(QList(m_items.rows()));
    emit changed();
}
