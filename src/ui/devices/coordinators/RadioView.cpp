#include "ui/devices/coordinators/RadioView.h"

#include "platform/Numbers.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/devices/Dev_PLM.h"
#include "ui/components/popups/MessagePopup.h"

using Events = VelluneCommunicationEvent;

RadioView::RadioView(const QString &title, const DeviceViewData &data)
    : DeviceView(title, data)
    , m_discoverTime(new FormField(this, CommunicationsController::discover_devices_seconds))
{}

void RadioView::leaving()
{
    if (coordinator())
        settings().removeListeners();
}

void RadioView::toggleDiscovery(int seconds, const Question &start, const Question &stop)
{
    auto &communications = CommunicationsController::Instance();
    const auto toggle = [this, &communications, seconds] {
        if (communications.InDiscovery())
            communications.stopDeviceDiscovery(address());
        else if (!communications.IsConnected())
            strip()->showAlert("Gateway offline, check connections.");
        else if (device<Dev_PLM>())
            communications.sendPermitJoin(seconds, address());
        else
            communications.startDeviceDiscovery(seconds, address());
        emit discoveryChanged();
    };

    if (communications.InDiscovery())
        MessagePopup::confirm(stop.title, stop.text, this, toggle);
    else if (PersistenceController::Instance().load(PersistenceController::DISC_NOTIFY).toString() == u"yes")
        toggle();
    else
        MessagePopup::confirm(start.title, start.text, this, toggle);
}

bool RadioView::isOwn(const ControllerInfo &info, InfoKind kind) const
{
    return info.State == kind && !info.heartbeat && info.address == address();
}

void RadioView::awaitAnswer(InfoKind kind, const QString &failure, const std::function<void()> &onSuccess)
{
    const auto finish = [=, this](bool good) {
        endAwaiting();
        if (!good)
            strip()->showAlert(failure);
        else if (onSuccess)
            onSuccess();
    };
    const QString method =
        QString(kind == InfoKind::PING_RESPONSE ? "Sys_Ping" : "Sys_Reset") + (address() == 0 ? "" : "_Ext");

    auto &communications = CommunicationsController::Instance();
    communications.subscribe(Events::CONTROLLER_INFO_ARRIVED, &m_awaiting,
                             [=, this](const ControllerInfo &info) {
                                 if (isOwn(info, kind))
                                     finish(wholeInteger(info.as<PingInfo>()->status, 16) == 0);
                             });
    communications.subscribe(Events::REQUEST_FAILED, &m_awaiting, [=](const QString &failed) {
        if (failed == method)
            finish(false);
    });
    m_answerWait.start([finish] { finish(false); });
}

void RadioView::endAwaiting()
{
    m_answerWait.finish();
    CommunicationsController::Instance().unsubscribeAll(&m_awaiting);
}
