/*
 * Keeps the last known mail settings, taken from the cache or from the gateway's answers.
 */
#include "shared/devices/Dev_Messenger.h"

#include "shared/controllers/CommunicationsController.h"

std::optional<MailSettings> Dev_Messenger::getInitialState()
{
    auto &communications = CommunicationsController::Instance();
    // Subscribed before asking, so that the answer to a request sent by the next call is not
    // missed.
    communications.subscribe(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, this,
                             &Dev_Messenger::onControllerInfoArrived);
    std::optional<MailSettings> cached = communications.getControllerEmailSettings();
    // Without a cached answer, the settings known so far stay in place.
    if (cached)
        m_mail = cached;
    return cached;
}

void Dev_Messenger::onControllerInfoArrived(const ControllerInfo &info)
{
    if (const auto *settings = info.as<MailSettings>())
        m_mail = *settings;
    raise(MAIL_SETTINGS_INFO_ARRIVED, info);
}
