#include "ui/views/areas/devices/register/RegisterDevicesListView.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/SaveChecks.h"
#include "ui/views/areas/devices/register/RegisterDeviceView.h"

namespace {

using Events = VelluneCommunicationEvent;

constexpr Milliseconds ANSWER_LIMIT = 8s;
constexpr auto TABLE_REQUEST = "Node_GetApsLinkKeyTable";
constexpr auto DELETE_TITLE = "Delete Registered device";
constexpr auto REMOVAL = "removal";

} // namespace

RegisterDevicesListView::RegisterDevicesListView(quint32 coordinator)
    : View("Registered Devices")
    , m_coordinator(coordinator)
{}

void RegisterDevicesListView::opened()
{
    requestList();
}

void RegisterDevicesListView::addDevice()
{
    QStringList registered;
    for (const RegisterTable::Entry &entry : m_devices.rows())
        registered.append(entry.ieee);
    Quenlith::Instance().pushContentView<RegisterDeviceView>(m_coordinator, registered);
}

void RegisterDevicesListView::requestList()
{
    strip()->showBusy("Requesting Registered devices...");
    // The table comes after the answer: no table in time is a silence, not an error of the gateway's.
    const auto onSilence = [this] {
        m_tableTimeout.finish();
        strip()->showAlert(BoundedWait::NO_ANSWER);
        emit tableChanged();
    };
    m_tableTimeout.startOnSending(
        {TABLE_REQUEST}, onSilence,
        [this] {
            strip()->showAlert(BoundedWait::NOT_SENT);
            emit tableChanged();
        },
        ANSWER_LIMIT);
    emit tableChanged();

    CommunicationsController &communications = CommunicationsController::Instance();
    communications.subscribe(Events::REGISTER_DEVICES_LIST_ARRIVED, this,
                             &RegisterDevicesListView::onDataArrived);
    communications.subscribe(Events::REQUEST_UNANSWERED, this, [this, onSilence](const QString &method) {
        if (method == TABLE_REQUEST && isRequesting())
            onSilence();
    });
    communications.getRegisterNodeTable(m_coordinator);
}

void RegisterDevicesListView::onDataArrived(const std::optional<RegisterTable> &table)
{
    const bool awaited = isRequesting();
    m_tableTimeout.finish();
    if (!table) {
        if (awaited)
            showRetrievalError();
        return;
    }

    m_listed = true;
    m_devices.setRows(table->keys);
    concludeUnanswered(*table);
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
    if (!entry || !SaveChecks::isConnected("sent"))
        return;
    MessagePopup::showBusy(DELETE_TITLE, "Deleting...");
    if (!m_deletion.isActive())
        m_deleting.clear();
    m_deleting.append(entry->ieee);
    // The gateway may still delete them: the table read once it is heard from tells.
    const auto onSilence = [this] {
        m_unanswered += std::exchange(m_deleting, {});
        MessagePopup::finishBusy(AwaitedAnswer::TITLE, AwaitedAnswer::text(REMOVAL));
    };
    m_deletion.start({"Node_DropNode"}, onSilence, [this] { requestList(); });
    CommunicationsController &communications = CommunicationsController::Instance();
    communications.subscribe(Events::REGISTER_DEVICES_LIST_CHANGED, &m_deletion,
                             [this](bool deleted) { onDeviceDeleted(deleted); });
    communications.dropNode(m_coordinator, entry->ieee);
}

void RegisterDevicesListView::onDeviceDeleted(bool deleted)
{
    m_deleting.removeFirst();
    if (m_deleting.isEmpty())
        m_deletion.finish();
    if (!deleted)
        return MessagePopup::finishBusy("Error deleting device",
                                        "There was an error deleting the device, please try again.");

    requestList();
    MessagePopup::finishBusy(DELETE_TITLE, "Registered device deleted.");
}

void RegisterDevicesListView::concludeUnanswered(const RegisterTable &table)
{
    if (m_unanswered.isEmpty())
        return;
    const auto isDeleted = [&table](const QString &ieee) {
        return std::ranges::none_of(table.keys, [&ieee](const RegisterTable::Entry &entry) {
            return entry.ieee.compare(ieee, Qt::CaseInsensitive) == 0;
        });
    };
    if (!std::ranges::all_of(m_unanswered, isDeleted))
        return;
    m_unanswered.clear();
    AwaitedAnswer::withdraw(REMOVAL);
    if (!m_deletion.isActive())
        m_deletion.finish();
}
