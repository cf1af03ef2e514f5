#pragma once

#include "shared/controllers/gateway/GatewayService.h"

/// Passes on the replies and signals that need no state, and turns a failed request into its refusal.
class ReplyRelay final : public GatewayService
{
public:
    /// Raised on the `CommunicationsController`: whether the gateway took the time zone and location.
    static constexpr Event<bool> TZ_SETTINGS_SAVED{"TZSettingsInfoSaved"};

    using GatewayService::GatewayService;

private:
    void attach(VelluneController &controller) override;
    void onRequestFailed(const QString &method) override;
    void onLogArrived(LogFormat format);
};
