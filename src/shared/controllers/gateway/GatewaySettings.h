#pragma once

#include "shared/controllers/CacheManager.h"
#include "shared/controllers/gateway/GatewayService.h"

/// Pings and resets the gateway's coordinators, and relays and caches what the gateway tells about itself.
class GatewaySettings final : public GatewayService
{
public:
    enum class Reset { Soft, Hard };

    using GatewayService::GatewayService;

    void ping(quint32 address, bool heartbeat);
    void reset(quint32 address, Reset kind);

    /// The cached answer while it is fresh; else none, and `request` is sent.
    template<typename Answer>
    std::optional<Answer> read(InfoKind kind, void (VelluneController::*request)())
    {
        if (!gateway())
            return std::nullopt;
        if (isFresh(kind))
            return CacheManager::Instance().retriveObject<Answer>(cacheKey(kind));
        (gateway()->*request)();
        return std::nullopt;
    }

    static bool isFresh(InfoKind kind);
    static void forget(InfoKind kind);

private:
    static QString cacheKey(InfoKind kind);

    void attach(VelluneController &controller) override;
    void onRequestFailed(const QString &method) override;

    template<typename Answer>
    void relayInfo(Event<Answer> reply, InfoKind kind);

    // A reset's reply doesn't say what was asked, but resets are never merged, and replies come in the
    // order of their requests.
    QList<ControllerInfo> m_resets;
};
