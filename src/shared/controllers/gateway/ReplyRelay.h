#pragma once

#include "shared/controllers/gateway/GatewayService.h"

/// Passes on the replies and signals that need no state, and turns a failed request into its refusal.
class ReplyRelay final : public GatewayService
{
public:
    using GatewayService::GatewayService;

private:
    void attach(VelluneController &controller) override;
    void onRequestFailed(const QString &method) override;
    void onLogArrived(LogFormat format);
};
