#include "ui/views/areas/devices/register/RegisterDevicesListView.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/areas/devices/register/RegisterDeviceView.h"

namespace {

using Events = VelluneCommunicationEvent;

constexpr Milliseconds ANSWER_LIMIT = 8s;
constexpr auto DELETE_TITLE = "Delete Registered device";

void showDeletionTimeout()
{
    MessagePopup::finishBusy("Error", "Error deleting registered device");
}

} // namespace

RegisterDevicesListView::RegisterDevicesListView(quint32 coordinator)
    : View("Registered Devices")
    , m_coordinator(coordinator)
{}

void RegisterDevicesListView::opened()
{
    CommunicationsController &communications = CommunicationsController::Instance();
    communications.subscribe(Events::REGISTER_DEVICES_LIST_CHANGED, this,
                             &RegisterDevicesListView::onDeviceDeleted);
    communications.subscribe(Events::ON_COMMUNICATION_START, this,
                             &RegisterDevicesListView::abandonDeletions);
    requestList();
}

void RegisterDevicesListView::addDevice()
{
    Quenlith::Instance().pushContentView<RegisterDeviceView>(m_coordinator);
}

void RegisterDevicesListView::requestList()
{
    strip()->showBusy("Requesting Registered devices...");
    m_tableTimeout.startOnce(ANSWER_LIMIT, [this] { showRetrievalError(); });
    emit tableChanged();

    CommunicationsController &communications = CommunicationsController::Instance();
    communications.subscribe(Events::REGISTER_DEVICES_LIST_ARRIVED, this,
                             &RegisterDevicesListView::onDataArrived);
    communications.getRegisterNodeTable(m_coordinator);
}

void RegisterDevicesListView::onDataArrived(const std::optional<RegisterTable> &table)
{
    const bool awaited = isRequesting();
    m_tableTimeout.stop();
    if (!table) {
        if (awaited)
            showRetrievalError();
        return;
    }

    m_listed = true;
    m_devices.setRows(table->keys);
    // An empty table has its own page, which says so.
    strip()->hide();
    emit tableChanged();
}

void RegisterDevicesListView::showRetrievalError()
{
    strip()->showAlert("Error retriving registered devices list, please try again");
    emit tableChanged();
}

void RegisterDevicesListView::deleteDevice(int index)
{
    const RegisterTable::Entry *entry = m_devices.at(index);
    if (!entry)
        return;
    MessagePopup::showBusy(DELETE_TITLE, "Deleting...");
    m_deletions.emplace_back().startOnce(ANSWER_LIMIT, showDeletionTimeout);
    CommunicationsController::Instance().dropNode(m_coordinator, entry->ieee);
}

void RegisterDevicesListView::onDeviceDeleted(bool deleted)
{
    if (m_deletions.empty())
        return;
    m_deletions.pop_front();
    if (!deleted)
        return MessagePopup::finishBusy("Error deleting device",
                                        "There was an error deleting the device, please try again.");

    requestList();
    MessagePopup::finishBusy(DELETE_TITLE, "Registered device deleted.");
}

// A new connection doesn't answer the requests of the old one.
void RegisterDevicesListView::abandonDeletions()
{
    if (std::ranges::any_of(m_deletions, &Timer::isActive))
        showDeletionTimeout();
    m_deletions.clear();
}
