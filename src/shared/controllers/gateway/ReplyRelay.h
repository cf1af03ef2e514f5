#pragma once

#include "shared/controllers/gateway/GatewayService.h"

/// Passes on the replies and signals that need no state, and turns a failed request into its refusal.
class ReplyRelay final : public GatewayService
{
public:
    /// Raised on the `CommunicationsController`: whether the gateway took the time zone and location.
    static constexpr Event<bool> TZ_SETTINGS_SAVED{"TZSettingsInfoSaved"};
    /// Likewise: whether it took the mail account.
    static constexpr Event<bool> MAIL_SETTINGS_SAVED{"MailSettingsSaved"};
    /// Likewise: whether it took the removal of a binding.
    static constexpr Event<bool> UNBIND_ANSWERED{"UnbindAnswered"};
    /// Likewise: whether it took a binding, one answer for each.
    static constexpr Event<bool> BIND_ANSWERED{"BindAnswered"};
    /// Likewise: whether it took the request that a device leave the network.
    static constexpr Event<bool> LEAVE_NETWORK_ANSWERED{"LeaveNetworkAnswered"};
    /// Likewise: the status with which it answered a factory reset, or `UNREADABLE_STATUS` for an error. A
    /// reset that got no answer comes as that too, after its `REQUEST_UNANSWERED`.
    static constexpr Event<int> FACTORY_RESET_ANSWERED{"FactoryResetAnswered"};

    using GatewayService::GatewayService;

private:
    void attach(VelluneController &controller) override;
    void onRequestFailed(const QString &method) override;
    void relayAcceptance(Event<QStringList> reply, Event<bool> to);
    void onLogArrived(LogFormat format);
};
