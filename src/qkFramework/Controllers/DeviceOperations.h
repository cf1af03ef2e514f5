#pragma once

#include "qkFramework/Controllers/CachedList.h"
#include "qkFramework/Controllers/GatewayLists.h"

/// Keeps the device list in step with the gateway.
class DeviceOperations
{
public:
    DeviceOperations(GatewayChannel &channel, GatewayLists &lists, CoordinatorDescriptors coordinators);

    void walk();
    void readAllAtOnce();
    void refresh(quint32 address);
    void save(const Device &device);
    void leaveNetwork(bool rejoin, quint32 address);
    void clear();

private:
    ListWalk::Steps readControllers(const Reply &reply);
    ListWalk::Steps readAddresses(const Reply &reply);

    GatewayChannel &m_channel;
    CachedList<Device, quint32, &Device::deviceAddress> m_devices;
    QList<Device> &m_controllers;
    const CoordinatorDescriptors m_coordinators;
};
