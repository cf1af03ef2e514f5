#include "ui/views/settings/ServerSettingsView.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "ui/Quenlith.h"
#include "ui/models/FormField.h"
#include "ui/views/settings/ConnectionProgress.h"
#include "ui/views/settings/SettingsView.h"

namespace {

constexpr Milliseconds LOADED_NOTICE_TIME = 100ms;
constexpr auto NOT_CONNECTED = "Not connected";
constexpr auto PLEASE_CONNECT = "Please connect to a Gateway.";

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

quint32 mainCoordinator()
{
    return DeviceDescriptorManager::Instance().MainCoordinatorDeviceAddress();
}

} // namespace

ServerSettingsView::ServerSettingsView(const QString &title, const QString &question,
                                       ServerSettings::Mode mode)
    : EditorView(title, question, "Save settings")
    , m_mode(mode)
{}

void ServerSettingsView::opened()
{
    if (!controller().IsConnected()) {
        connectToGateway();
        return;
    }
    m_settings = std::make_unique<ServerSettings>(mainCoordinator());
    m_settings->subscribe(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, this,
                          &ServerSettingsView::onInfoArrived);
    read();
    setEditable(true);
}

void ServerSettingsView::setEditable(bool editable)
{
    m_editable = editable;
    emit editableChanged();
}

bool ServerSettingsView::checkSendable(bool wereRead)
{
    if (!controller().IsConnected()) {
        MessagePopup::show(NOT_CONNECTED, PLEASE_CONNECT);
        return false;
    }
    if (!wereRead) {
        MessagePopup::show("Error",
                           "The settings have not been read from the Gateway yet, please try again.");
        read();
    }
    return wereRead;
}

void ServerSettingsView::awaitSave(Save save)
{
    m_save = std::move(save);
    const auto finish = [this](bool accepted) {
        m_saving.finish();
        if (accepted) {
            m_save.onSaved();
            return;
        }
        MessagePopup::finishBusy("Error", "There was an error when saving your settings, please try again!");
        setEditable(true);
    };
    const auto onSilence = [this] {
        MessagePopup::finishBusy(AwaitedAnswer::TITLE, m_save.silence);
        setEditable(true);
    };

    m_sent.clear();
    for (const FormField *field : std::as_const(m_save.fields))
        m_sent.append({field, field->text()});
    m_readBackToCome.clear();
    m_awaitedReplies = m_save.requests;
    m_allAccepted = true;
    setEditable(false);
    MessagePopup::showBusy("Saving", m_save.busyText, false, this);
    m_saving.start(m_save.methods, onSilence, [this] { readAgain(); });
    controller().subscribe(m_save.answer, &m_saving, [this, finish](bool accepted) {
        m_allAccepted &= accepted;
        if (--m_awaitedReplies == 0)
            finish(m_allAccepted);
    });
}

// The fields keep what the user typed, and their reports show whether the gateway holds it.
void ServerSettingsView::readAgain()
{
    for (const InfoKind kind : std::as_const(m_save.readBack))
        controller().forgetInfo(kind);
    m_readBackToCome = m_save.readBack;
    read();
}

// Values without the save may have been read before the gateway carried it out: they leave the edits,
// which their fields show as such, to be saved again.
void ServerSettingsView::concludeReadBack()
{
    const bool taken =
        std::ranges::all_of(m_sent, [](const auto &sent) { return sent.first->storedText() == sent.second; });
    if (taken && m_save.onSavedLate)
        m_save.onSavedLate();
}

void ServerSettingsView::read()
{
    strip()->showBusy("Loading...");
    // Each kind of settings has requests of its own, which may wait behind others in the link's queue.
    m_reading.startOnSending(
        ServerSettings::readRequests(m_mode), [this] { strip()->showAlert(BoundedWait::NO_ANSWER); },
        [this] { strip()->showAlert(BoundedWait::NOT_SENT); });
    m_settings->getInitialState(true, m_mode);
}

void ServerSettingsView::onInfoArrived(const ControllerInfo &info)
{
    fill(*m_settings);
    if (m_reading.isActive())
        strip()->show(true, LOADED_NOTICE_TIME);
    if (isComplete(*m_settings))
        m_reading.finish();
    // The model also tells of the values it holds already, without data.
    const bool isReply = !std::holds_alternative<std::monostate>(info.Data);
    if (isReply && m_readBackToCome.removeOne(info.State) && m_readBackToCome.isEmpty())
        concludeReadBack();
}

void ServerSettingsView::connectToGateway()
{
    controller().subscribe(VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE, this,
                           &ServerSettingsView::onStateChange);
    controller().subscribe(VelluneCommunicationEvent::NO_CONNECTION_CONFIGURED, this,
                           [this] { sendToGatewayList(NOT_CONNECTED, PLEASE_CONNECT); });
    controller().subscribe(VelluneCommunicationEvent::NO_CONNECTION_ACTIVE, this, [this] {
        sendToGatewayList("Connection error", "No default connection active, please select at least one");
    });
    controller().connectToAvailableConnections();
}

void ServerSettingsView::onStateChange(const CommunicationStateChange &change)
{
    showConnectionProgress(*strip(), change);
    if (change.State == CommunicationState::ON_AUTHENTICATIONSUCCESS) {
        strip()->hide();
        controller().pingController(mainCoordinator());
    }
}

void ServerSettingsView::sendToGatewayList(const QString &title, const QString &message)
{
    strip()->hide();
    MessagePopup::show(title, message, MessagePopup::OK_TYPE, this,
                       {.onCommit = [] { Quenlith::Instance().pushContentView<SettingsView>(); }});
}
