/*
 * Shows one area's devices as live rows and follows changes to the area, its members and the
 * network. load() looks up the current area record, then reads the devices from the cache or waits
 * for the gateway. Both ways meet in checkCachedDevices(), which fills the rows and picks the
 * notice on the strip. A new node empties the list and schedules another read, and a join notice
 * that comes meanwhile is held until that read has filled the list. The menu's actions open other
 * views or control the discovery.
 */
#include "ui/views/areas/devices/AreaDevicesView.h"

#include "shared/controllers/CacheManager.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/devices/Dev_Coordinator.h"
#include "ui/Quenlith.h"
#include "ui/devices/Registration.h"
#include "ui/views/Destinations.h"
#include "ui/views/NetworkOpening.h"

namespace {

using Events = VelluneCommunicationEvent;

constexpr Milliseconds REQUERY_DELAY = 200ms;
constexpr Milliseconds JOIN_NOTICE_TIME = 6s;
constexpr quint32 ALL_ROUTERS = 65532;
// Used both for the request and for the text of the question, so the user is told the duration
// that is really asked for.
constexpr int DISCOVERY_SECONDS = CommunicationsController::discover_devices_seconds;

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

} // namespace

// Stopping is sent at once, while starting goes ahead only if awaitNetworkOpening() agrees.
void AreaDevicesView::setDiscovery(bool running)
{
    // askAboutDiscovery() looks for this "yes" and from then on starts without the long
    // explanation.
    PersistenceController::Instance().save(PersistenceController::DISC_NOTIFY, "yes");
    // Without the feature only the main coordinator is addressed, not all routers.
    const quint32 target = controller().IsFeaturePresent("general_discover_devices")
                               ? ALL_ROUTERS
                               : DeviceDescriptorManager::Instance().MainCoordinatorDeviceAddress();
    if (!running)
        controller().stopDeviceDiscovery(target);
    else if (awaitNetworkOpening(m_opening))
        controller().startDeviceDiscovery(DISCOVERY_SECONDS, target);
}

AreaDevicesView::AreaDevicesView(const Area &area)
    : GatewayListView(area.areaName)
    , m_area(area)
    , m_rows{{"key", [](const Row &row) { return quintptr(row.get()); }},
             {"device", [](const Row &row) { return row.get(); }}}
{}

bool AreaDevicesView::isDiscovering() const
{
    return controller().InDiscovery();
}

void AreaDevicesView::opened()
{
    strip()->show();
    controller().subscribe(Events::NO_CONNECTION_CONFIGURED, this, &AreaDevicesView::onNoConnection);
    controller().subscribe(Events::NO_CONNECTION_ACTIVE, this, &AreaDevicesView::onNoConnection);
    controller().subscribe(Events::DEVICE_JOINED, this, &AreaDevicesView::onDeviceJoined);
    connectOrLoad();
}

void AreaDevicesView::onNoConnection()
{
    strip()->hide();
    MessagePopup::show("Not connected", "Please connect to a Gateway.");
}

// Areas already at hand are adopted at once; otherwise the record given to the constructor serves
// until onAreasArrived() runs.
void AreaDevicesView::load()
{
    controller().subscribe(Events::ON_GET_AREAS_SUCCEEDED, this, &AreaDevicesView::onAreasArrived);
    if (const auto areas = controller().getAreas())
        adoptArea(*areas);
    getDevicesFromServer();
}

void AreaDevicesView::onAreasArrived(const QList<Area> &areas)
{
    // Copied first because adoptArea() replaces m_area. Members going from [3, 5] to [3, 5, 9]
    // cause a new read, a mere renaming does not, and a pending requery makes one needless because
    // it will use the new record anyway.
    const QList<quint32> members = m_area.nodes;
    adoptArea(areas);
    if (m_area.nodes != members && !m_requery.isActive())
        getDevicesFromServer();
}

// Matches by id, so a renamed area stays open under its new title. If the id is no longer in the
// list, the view closes and m_area keeps its last record.
void AreaDevicesView::adoptArea(const QList<Area> &areas)
{
    const auto found = std::ranges::find(areas, m_area.areaID, &Area::areaID);
    if (found == areas.end()) {
        close();
        return;
    }
    m_area = *found;
    setTitle(m_area.areaName);
}

// Subscribes here because onNodeChanged() drops both subscriptions and returns through this
// method.
void AreaDevicesView::getDevicesFromServer()
{
    controller().subscribe(Events::ON_GET_DEVICES_SUCCEEDED, this, &AreaDevicesView::onDevicesArrived);
    controller().subscribe(Events::ON_NEW_NODE_ADDED, this, &AreaDevicesView::onNodeChanged);

    const std::optional<QList<Device>> devices = controller().getDevices(m_area);
    // Must be set before checkCachedDevices() runs, which chooses its notice by it.
    m_hasCachedDevices = devices.has_value();
    if (devices) {
        checkCachedDevices(*devices);
    } else {
        strip()->setBusyIndicatorVisible(true);
        strip()->Label("Loading...");
        awaitList(CommunicationsController::DEVICE_READS);
    }
}

void AreaDevicesView::onDevicesArrived(const QList<Device> &devices)
{
    // The event's list is not limited to this area, so it is narrowed to the members first.
    checkCachedDevices(controller().filterDevicesPerArea(devices, m_area));
}

void AreaDevicesView::checkCachedDevices(const QList<Device> &devices)
{
    endListWait();
    fillDevicesList(devices);
    // A waiting join notice takes precedence over the notices about the update.
    if (showJoinNotice())
        return;
    // An empty list has its own page, which says so.
    const bool stale = CacheManager::Instance().oldObject(CommunicationsController::DEVICES_KEY);
    if (m_hasCachedDevices && stale)
        strip()->showNotice("Items updated", NOTICE_TIME);
    else if (m_hasCachedDevices && !devices.isEmpty() && !isBuiltAgain())
        strip()->showNotice("No items updated", NOTICE_TIME);
    else
        strip()->hide();
    // The reading has been answered: later lists follow edits, whose outcomes are told where they were made.
    m_hasCachedDevices = m_hasCachedDevices && stale;
}

// A device whose record is unchanged keeps its row, so that the list holds still under the user's finger.
void AreaDevicesView::fillDevicesList(const QList<Device> &devices)
{
    // Rows are found again by device address, whatever their order in the new list.
    QHash<quint32, Row> previous;
    for (const Row &row : m_rows.rows())
        previous.insert(row->record().deviceAddress, row);

    QList<Row> rows;
    for (const Device &device : devices) {
        // Gets no row and does not count, so an area with nothing else is shown as empty.
        if (device.modelId == "Messenger")
            continue;
        // take() yields null for an unknown address. It also removes the entry, so a second record
        // with the same address gets a row of its own instead of sharing one.
        const Row row = previous.take(device.deviceAddress);
        // A changed record needs a new row, while an equal one keeps the old. Either way the row
        // is reloaded.
        rows.append(row && row->record() == device ? row : makeRow(device));
        rows.last()->reload();
    }
    m_rows.setRows(rows);
    m_empty = rows.isEmpty();
    emit emptyChanged();
}

AreaDevicesView::Row AreaDevicesView::makeRow(const Device &device)
{
    const Row row = DeviceItemRenderer::create(device);
    // The lambda holds a plain reference: a shared pointer kept in the row's own connection would
    // keep the row alive for good. The connection ends with the row, so the reference is valid
    // whenever the signal fires.
    connect(row.get(), &DeviceItemRenderer::clicked, this, [this, &row = *row] { openDevice(row); });
    return row;
}

void AreaDevicesView::onNodeChanged()
{
    // m_empty is left alone, so the cleared list is not announced as an area without devices.
    m_rows.setRows({});
    // Lists that arrive during the delay are ignored, and further new nodes don't start the delay
    // again.
    controller().unsubscribe(Events::ON_GET_DEVICES_SUCCEEDED, this);
    controller().unsubscribe(Events::ON_NEW_NODE_ADDED, this);
    strip()->showBusy("Loading...");
    m_requery.startOnce(REQUERY_DELAY, [this] { getDevicesFromServer(); });
}

void AreaDevicesView::onDeviceJoined(const QString &notice)
{
    // A later notice replaces one that is still waiting.
    m_joinNotice = notice;
    if (!m_requery.isActive())
        showJoinNotice();
}

// Returns whether it used the strip, so that the caller leaves it alone. The exchange empties
// m_joinNotice, so each notice is shown once.
bool AreaDevicesView::showJoinNotice()
{
    if (!m_joinNotice)
        return false;
    strip()->showNotice(*std::exchange(m_joinNotice, std::nullopt), JOIN_NOTICE_TIME);
    return true;
}

void AreaDevicesView::manual_update()
{
    for (const Row &row : m_rows.rows())
        row->forceUpdate();
}

void AreaDevicesView::openDevice(const DeviceItemRenderer &row)
{
    const std::shared_ptr<ExtendedDevice> &device = row.Extended_Device();
    // Stays empty for a coordinator and for a device without a custom view name. Then, or when
    // deviceViewOf() gives nothing, the device editor opens.
    ViewFactory view;
    if (!device->CustomViewName().isEmpty() && !dynamic_cast<Dev_Coordinator *>(device.get()))
        view = deviceViewOf(DeviceDescriptorManager::Instance().getViewDefinition(*device), {device, m_area});
    Quenlith::Instance().pushContentView(view ? view : destinations::editDevice(row.record(), m_area));
}

void AreaDevicesView::editArea()
{
    Quenlith::Instance().pushContentView(destinations::editArea(m_area));
}

void AreaDevicesView::addDevice()
{
    MessagePopup::show(
        "Choose Option", {}, MessagePopup::ADD_NEW_DEVICE_TYPE, this,
        {.onDiscoverDevices = [this] { askAboutDiscovery(); },
         .onAddDeviceManually =
             [this] { Quenlith::Instance().pushContentView(destinations::newDevice(m_area)); }});
}

void AreaDevicesView::addExistingDevice()
{
    Quenlith::Instance().pushContentView(destinations::areaMembers(m_area));
}

// Yes does what was asked, also when the discovery has run out while the question was open.
void AreaDevicesView::askAboutDiscovery()
{
    if (isDiscovering()) {
        MessagePopup::confirm("Device discovery in progress", "Do you want to stop discovering devices?",
                              this, [this] { setDiscovery(false); });
    } else if (PersistenceController::Instance().load(PersistenceController::DISC_NOTIFY) == "yes") {
        // No question follows on this path to take the place of an open popup, so it is closed
        // here.
        MessagePopup::close();
        setDiscovery(true);
    } else {
        MessagePopup::confirm(
            "Device discovery",
            QString("You are about to discover devices, this operation will last %1 seconds, "
                    "in which you can add new devices to your network. Do you want to start "
                    "discovering devices?")
                .arg(DISCOVERY_SECONDS),
            this, [this] { setDiscovery(true); });
    }
}
