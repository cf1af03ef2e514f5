#include "ui/views/bindings/BindingsView.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/ConfigurationManager.h"
#include "shared/controllers/gateway/ReplyRelay.h"
#include "ui/views/Deletion.h"
#include "ui/views/SaveChecks.h"

namespace {

constexpr Milliseconds TABLE_CHECK_PERIOD = 10s;
constexpr Milliseconds LOADED_NOTICE_TIME = 150ms;
constexpr auto LOADING = "Loading binding table";
constexpr auto NOT_GIVEN =
    "The device has not given its binding table yet. It is asked again until it does: a "
    "device on a battery answers once woken.";

CommunicationsController &communications()
{
    return CommunicationsController::Instance();
}

QList<Device> cachedDevices()
{
    return communications().getDevices().value_or(QList<Device>());
}

// A device that is always awake needs no waking.
void showWakeHint(const Device &device)
{
    if (device.maySleep())
        MessagePopup::show(
            "Hint", "If this is a battery operated device, then please wake it up by pressing a button now.");
}

/// None for a text that is no number, as the empty destination of a group's binding.
std::optional<quint64> ieeeNumber(const QString &text)
{
    bool ok = false;
    const quint64 number = text.toULongLong(&ok, 16);
    return ok ? std::optional(number) : std::nullopt;
}

bool leadsTo(const BindingObject &binding, const Device &device)
{
    const auto destination = ieeeNumber(binding.dstDeviceIEEEAddress);
    return destination && destination == ieeeNumber(device.deviceIEEEAddress);
}

/// Two table entries, of which either may have had its short addresses filled in.
bool isSameEntry(const BindingObject &one, const BindingObject &other)
{
    return one.srcEndPoint == other.srcEndPoint && one.clusterID == other.clusterID
           && one.dstEndPoint == other.dstEndPoint
           && ieeeNumber(one.dstDeviceIEEEAddress) == ieeeNumber(other.dstDeviceIEEEAddress);
}

bool isItemOf(const Link &link, const ClusterSources::Item &item)
{
    return quint32(item.end_point) == link.end_point && quint32(item.cluster_id) == link.cluster_id;
}

void setSource(Link &link, const ClusterSources::Item &item)
{
    link.name = item.name;
    link.end_point = quint32(item.end_point);
    link.cluster_id = quint32(item.cluster_id);
}

QString targetName(const Link &link)
{
    return link.target ? link.target->deviceName : "-None-";
}

QString targetPicture(const Link &link)
{
    return ConfigurationManager::Instance().getDeviceImage(link.target ? link.target->devicePicture : "");
}

} // namespace

BindingsView::BindingsView(std::shared_ptr<ExtendedDevice> device)
    : EditorView("Links for " + device->deviceName,
                 "Looks like you made some changes. \nDo you want to save them?", "Alert")
    , m_device(std::move(device))
    , m_rows{{"linkId", &Link::id},
             {"name", &Link::name},
             {"targetName", targetName},
             {"targetDetail", LinkTargetPicker::componentName},
             {"targetPicture", targetPicture}}
{
    setKeptWhenCovered(true);
}

QString BindingsView::sourcePicture() const
{
    return ConfigurationManager::Instance().getDeviceImage(m_device->devicePicture);
}

QStringList BindingsView::sourceItems() const
{
    QStringList names;
    for (const ClusterSources::Item &item : items())
        names.append(item.name);
    return names;
}

void BindingsView::addLink()
{
    m_links.append({.id = ++m_lastId});
    setSource(m_links.last(), items().first());
    m_rows.setRows(m_links);
}

void BindingsView::deleteLink(int linkId)
{
    const Link *link = findLink(linkId);
    if (!link)
        return;
    const auto removeRow = [this, linkId] {
        m_links.removeIf([linkId](const Link &other) { return other.id == linkId; });
        showSorted();
    };

    // A row that the gateway holds goes once the gateway has confirmed its removal; an unsaved one at once.
    const std::optional<BindingObject> binding = link->binding_object;
    if (!binding) {
        deleteWithPopup("Link", removeRow);
    } else if (SaveChecks::isConnected()) {
        m_deletion.start(ReplyRelay::UNBIND_ANSWERED, [this, binding = *binding, removeRow] {
            if (m_table)
                m_table->removeIf(std::bind_front(isSameEntry, binding));
            removeRow();
        });
        communications().remove(*binding);
        communications().getBindingTable(m_device->deviceAddress);
    }
}

void BindingsView::pickSource(int linkId)
{
    const Link *link = findLink(linkId);
    if (!link)
        return;
    m_pickedId = linkId;
    // A dimmer has two items on one endpoint.
    auto item = std::ranges::find_if(items(), std::bind_front(isItemOf, *link));
    if (item == items().end())
        item = std::ranges::find(items(), int(link->end_point), &ClusterSources::Item::end_point);
    m_sourceItem->reset(item == items().end() ? 0 : int(item - items().begin()));
}

template<typename Change>
void BindingsView::changePickedLink(Change change)
{
    Link *link = findLink(m_pickedId);
    if (!link)
        return;
    change(*link);
    const QList<Link> &shown = m_rows.rows();
    m_rows.update(std::ranges::find(shown, link->id, &Link::id) - shown.begin(),
                  [link](Link &row) { row = *link; });
}

void BindingsView::selectSource()
{
    changePickedLink([this](Link &link) { setSource(link, items().at(m_sourceItem->index())); });
}

void BindingsView::pickTarget(int linkId)
{
    if (const Link *link = findLink(linkId)) {
        m_pickedId = linkId;
        m_targetPicker.open(*link, otherDevices());
    }
}

void BindingsView::selectTarget()
{
    changePickedLink([this](Link &link) { m_targetPicker.applyTo(link); });
}

bool BindingsView::isChanged() const
{
    return std::ranges::any_of(m_links, &Link::isChanged);
}

void BindingsView::save()
{
    if (!isChanged()) {
        MessagePopup::show("Note", "Nothing to save. Please add/modify a binding to save.");
        return;
    }
    if (m_save.isActive() || !SaveChecks::isConnected())
        return;

    // The gateway's answers tell that it took the binds. A sleeping device may not give its table for
    // minutes, while an answer comes, or is given up, within the link's own limit on a request; so the
    // table is read again only when the outcome is unknown.
    QList<Link> changed = m_links;
    changed.removeIf(std::not_fn(&Link::isChanged));
    // Two rows may now name one binding, which is made once.
    QList<BindingObject> binds;
    for (const Link &link : std::as_const(changed)) {
        const BindingObject bind{.srcDeviceAddress = m_device->deviceAddress,
                                 .srcEndPoint = link.end_point,
                                 .clusterID = link.cluster_id,
                                 .dstDeviceAddress = link.target->deviceAddress,
                                 .dstEndPoint = link.target_end_point};
        if (!binds.contains(bind))
            binds.append(bind);
    }
    m_save.start(
        {"Node_BindCommand", "Node_UnbindCommand"}, ReplyRelay::BIND_ANSWERED, int(binds.size()),
        "The links could not be saved, please try again.", [this] { close(); },
        [this] { communications().getBindingTable(m_device->deviceAddress); });
    // All the old bindings go first, since one row may now show what another was read as.
    for (const Link &link : std::as_const(changed)) {
        if (link.binding_object)
            communications().remove(*link.binding_object);
    }
    for (const BindingObject &bind : std::as_const(binds))
        communications().sendBindingRequest(bind);
    showWakeHint(*m_device);
}

void BindingsView::opened()
{
    communications().subscribe(VelluneCommunicationEvent::BINDING_TABLE_ARRIVED, this,
                               &BindingsView::onTableArrived);
    communications().subscribe(VelluneCommunicationEvent::ON_GET_DEVICES_SUCCEEDED, this,
                               &BindingsView::onDevicesArrived);
    showWakeHint(*m_device);
    strip()->showBusy(LOADING);
    m_tableWait.startOnSending(
        {"Node_BindTableRequest"}, [this] { strip()->showAlert(NOT_GIVEN, 0ms); },
        [this] { strip()->showAlert(BoundedWait::NOT_SENT, 0ms); });
    checkTable();
}

QList<Device> BindingsView::otherDevices() const
{
    QList<Device> devices = cachedDevices();
    devices.removeIf(
        [this](const Device &device) { return device.deviceAddress == m_device->deviceAddress; });
    return devices;
}

Link *BindingsView::findLink(int linkId)
{
    const auto found = std::ranges::find(m_links, linkId, &Link::id);
    return found == m_links.end() ? nullptr : &*found;
}

// A device on a battery answers only once it has been woken, so the asking goes on for as long as it takes.
void BindingsView::checkTable()
{
    communications().getBindingTable(m_device->deviceAddress);
    m_tableCheck.startOnce(TABLE_CHECK_PERIOD, [this] { checkTable(); });
}

void BindingsView::onTableArrived(const BindTable &table)
{
    if (table.Address && table.Address != m_device->deviceAddress)
        return;
    m_tableCheck.stop();
    m_tableWait.finish();
    strip()->showNotice("Binding table loaded", LOADED_NOTICE_TIME);
    m_table = table.Bindings;

    // A table that was already on its way may have brought back a link that the user had deleted.
    m_links.removeIf([this](const Link &link) {
        return link.binding_object && !link.isChanged()
               && std::ranges::none_of(*m_table, std::bind_front(isSameEntry, *link.binding_object));
    });
    mergeTable();
    emit tableChanged();
}

void BindingsView::onDevicesArrived()
{
    m_targetPicker.refill(otherDevices());
    if (m_table)
        mergeTable();
}

void BindingsView::mergeTable()
{
    const QList<Device> devices = cachedDevices();
    for (BindingObject binding : std::as_const(*m_table)) {
        const auto target = std::ranges::find_if(devices, std::bind_front(leadsTo, binding));
        if (target == devices.end())
            continue;
        binding.srcDeviceAddress = m_device->deviceAddress;
        binding.dstDeviceAddress = target->deviceAddress;
        merge(binding, *target);
    }
    showSorted();
}

// A binding stays with the row that was read from it, whatever the user has made of that row since.
void BindingsView::merge(const BindingObject &binding, const Device &target)
{
    const auto wasReadAsIt = [&](const Link &link) {
        return link.binding_object && isSameEntry(*link.binding_object, binding);
    };
    if (std::ranges::any_of(m_links, wasReadAsIt))
        return;

    const auto added = std::ranges::find_if(
        m_links, [&](const Link &link) { return !link.binding_object && link.shows(binding); });
    if (added != m_links.end()) {
        added->binding_object = binding;
        return;
    }

    Link link{++m_lastId, {}, binding.srcEndPoint, binding.clusterID, target, binding.dstEndPoint, binding};
    if (const auto item = std::ranges::find_if(items(), std::bind_front(isItemOf, link));
        item != items().end())
        link.name = item->name;
    m_links.append(link);
}

void BindingsView::showSorted()
{
    QList<Link> sorted = m_links;
    std::ranges::stable_sort(sorted, std::less(), &Link::name);
    m_rows.setRows(sorted);
}
