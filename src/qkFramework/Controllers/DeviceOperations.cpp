#include "qkFramework/Controllers/DeviceOperations.h"

#include "qkFramework/Controllers/BOControllers/NodeMgmt.h"
#include "qkFramework/Controllers/BOControllers/SystemMgmt.h"
#include "qkFramework/Events/ObjectEvent.h"

namespace {

auto nodeReader(const CoordinatorDescriptors &coordinators)
{
    return [coordinators](Device &device, const Reply &reply) {
        NodeMgmt::setNodeData(device, reply, coordinators);
    };
}

} // namespace

DeviceOperations::DeviceOperations(GatewayChannel &channel, GatewayLists &lists,
                                   CoordinatorDescriptors coordinators)
    : m_channel(channel)
    , m_devices(channel, lists.devices, ObjectEvent::DEVICE_LIST_CHANGED)
    , m_controllers(lists.controllers)
    , m_coordinators(std::move(coordinators))
{}

void DeviceOperations::walk()
{
    m_devices.walk("Device List Completed", {SystemMgmt::SysGetUnusedCtrlList(),
                                             std::bind_front(&DeviceOperations::readControllers, this)});
}

ListWalk::Steps DeviceOperations::readControllers(const Reply &reply)
{
    const QList<quint32> addresses = SystemMgmt::getUnusedCtrlListResponse(reply);
    m_controllers.clear();
    // Empty texts, not absent ones: an absent model id marks a node that has not been read yet.
    for (const quint32 address : addresses)
        m_controllers.append(Device{.deviceAddress = address,
                                    .deviceIEEEAddress = "",
                                    .userDescriptor = m_coordinators.gateway,
                                    .modelId = "",
                                    .devicePicture = "",
                                    .deviceCategory = "",
                                    .deviceName = "My Gateway "});
    return {{NodeMgmt::GetNodes(), std::bind_front(&DeviceOperations::readAddresses, this)}};
}

ListWalk::Steps DeviceOperations::readAddresses(const Reply &reply)
{
    ListWalk::Steps steps =
        m_devices.fillDraft(NodeMgmt::getDeviceList(reply), NodeMgmt::GetNode, nodeReader(m_coordinators));
    m_devices.draft().append(m_controllers);
    return steps;
}

void DeviceOperations::readAllAtOnce()
{
    const auto read = [this](const Reply &reply) {
        m_devices.draft() = NodeMgmt::getDeviceList2(reply);
        return ListWalk::Steps();
    };
    m_devices.walk("Get Devices List", {NodeMgmt::GetAllNodes(), read});
}

void DeviceOperations::refresh(quint32 address)
{
    m_devices.requestRefresh("Get Device Completed", address, NodeMgmt::GetNode(address),
                             nodeReader(m_coordinators));
}

void DeviceOperations::save(const Device &device)
{
    const auto read = [this, device](const Reply &reply) {
        if (reply.accepted()) {
            m_devices.replace(device);
            qCDebug(trace) << "Changed local Device List";
        }
        if (!m_devices.find(device.deviceAddress) || m_devices.announce())
            m_channel.raise(ObjectEvent::NODE_INFO_CHANGED);
    };
    m_channel.fetch(NodeMgmt::SetNodeInfo(device), Urgency::Asked, read,
                    [this, address = device.deviceAddress] {
                        m_devices.unconfirmed();
                        if (m_devices.find(address))
                            m_devices.announce();
                    });
}

void DeviceOperations::leaveNetwork(bool rejoin, quint32 address)
{
    m_devices.change(NodeMgmt::LeaveNetwork(rejoin, address), [this, address](bool accepted) {
        if (accepted)
            m_devices.remove(address);
        if (m_devices.announce() && m_channel.raise(ObjectEvent::AREA_LIST_CHANGED))
            m_channel.raise(ObjectEvent::LEAVE_NETWORK_ANSWERED, accepted);
    });
}

void DeviceOperations::clear()
{
    m_devices.clear();
    m_controllers.clear();
}
