#pragma once

#include "shared/events/ControllerInfo.h"
#include "shared/extended/ExtendedDevice.h"

/// The gateway's e-mail service.
class Dev_Messenger : public ExtendedDevice
{
public:
    /// Passes on every answer of the gateway about itself, whatever its `State`.
    static constexpr Event<ControllerInfo> MAIL_SETTINGS_INFO_ARRIVED{"MailSettingsInfoArrived"};

    using ExtendedDevice::ExtendedDevice;

    std::optional<QString> ConfigurationViewName() const override { return std::nullopt; }

    /// Gives the mail settings if they are fresh; otherwise asks the gateway and gives none.
    std::optional<MailSettings> getInitialState();

    QString Username() const { return mail().user; }
    QString Password() const { return mail().pwd; }
    QString Server() const { return mail().server; }
    QString Port() const { return mail().port; }

private:
    MailSettings mail() const { return m_mail.value_or(MailSettings()); }
    void onControllerInfoArrived(const ControllerInfo &info);

    std::optional<MailSettings> m_mail;
};
