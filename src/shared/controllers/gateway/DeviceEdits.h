/*
 * Declares edits that act on the gateway at once and leave the renewed lists to arrive by event.
 * Two of them report failure, and a private part reacts to news of nodes.
 */
#pragma once

#include "shared/controllers/gateway/GatewayService.h"

/// Changes the gateway's devices and areas, and follows the nodes that join and leave. Its operations
/// need a gateway controller.
class DeviceEdits final : public GatewayService
{
public:
    using GatewayService::GatewayService;

    void save(const Area &area);
    void save(const Device &device);
    void remove(const Device &device, const std::optional<Area> &area, bool leaveNetwork);
    void leaveNetworkAndRejoin(const Device &device);
    // The caller's area is changed too: the node is appended here and taken out in
    // removeDeviceFromArea().
    void addDeviceToArea(const Device &device, Area &area);
    void removeDeviceFromArea(const Device &device, Area &area);
    void addModule(const QString &name, const QString &moduleId, quint32 category, const QString &picture,
                   ModuleKind kind);
    // False when the gateway controller turns the call down; then no area is remembered and
    // nothing is reloaded.
    bool addDeviceManually(const QString &name, const QString &picture, const QString &type,
                           const DeviceParams &parameters, const std::optional<Area> &area);
    bool setDeviceParameters(quint32 address, const DeviceParams &parameters);

private:
    void attach(VelluneController &controller) override;
    void onNewNodeAdded(std::optional<quint32> address);
    void onNodeRemoved();
    void reloadDevices();
    void reloadAreas();

    // Where the next node that reports its address goes. Set by addDeviceManually(), used once,
    // and cleared when another gateway is attached.
    std::optional<Area> m_areaOfNextDevice;
};
