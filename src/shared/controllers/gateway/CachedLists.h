#pragma once

#include "shared/controllers/gateway/GatewayService.h"

/// Serves the gateway's areas, devices, wizards and scenes from the cache, and keeps that fresh.
class CachedLists final : public GatewayService
{
public:
    using GatewayService::GatewayService;

    std::optional<QList<Area>> getAreas(bool force);
    std::optional<QList<Device>> getDevices(const std::optional<Area> &area, bool force);
    std::optional<QList<Action>> getActions(bool force);
    std::optional<QList<zScene>> getScenes(bool force);
    bool isGettingActions() const { return m_gettingActions; }

    /// Empty when none are cached.
    static QList<Device> cachedDevices();
    QList<Device> filterDevicesPerArea(QList<Device> devices, const std::optional<Area> &area) const;

    /// Stores its name and picture for the connected gateway.
    void saveLocalArea(const Area &area);

private:
    void attach(VelluneController &controller) override;
    void onRequestFailed(const QString &method) override;
    bool mustAsk(const char *key, bool force) const;
    void requestDevices();
    void onAreasArrived();
    void onDevicesArrived();
    void onActionsArrived();
    void onScenesArrived();
    void onSceneAdded(int id);
    QString localAreaKey(const char *prefix) const;
    QString localAreaText(const char *prefix, const QString &fallback) const;

    bool m_gettingActions = false;
};
