/*
 * Obtains a coordinator's version by pinging its address and raises it as `DEV_VERSION_ARRIVED`,
 * listening to the shared controller events only until its own answer comes.
 */
#include "shared/devices/Dev_Coordinator.h"

#include "platform/Numbers.h"
#include "shared/controllers/CommunicationsController.h"

#include <utility>

void Dev_Coordinator::requestVersionInfo()
{
    auto &communications = CommunicationsController::Instance();
    communications.subscribe(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, this,
                             &Dev_Coordinator::onControllerInfoArrived);
    communications.pingController(deviceAddress, true);
}

void Dev_Coordinator::onControllerInfoArrived(const ControllerInfo &info)
{
    // Other kinds of information and other coordinators' pings arrive through the same event and
    // must not end the wait.
    if (info.State != InfoKind::PING_RESPONSE || info.address != deviceAddress)
        return;
    CommunicationsController::Instance().unsubscribe(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED,
                                                     this);

    VersionInfo version;
    const auto *ping = info.as<PingInfo>();
    // The version is read as hexadecimal, so "1F" gives 31. If it can't be read or doesn't fit an
    // `int`, the event is still raised, with `s_version` left at its default.
    if (const auto number = ping ? leadingInteger(ping->version, 16) : std::nullopt;
        number && std::in_range<int>(*number)) {
        version.s_version = int(*number);
    }
    raise(DEV_VERSION_ARRIVED, version);
}
