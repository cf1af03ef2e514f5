#include "qkFramework/Controllers/BOControllers/NodeMgmt.h"

#include "qkFramework/Communications/Request.h"

namespace {

using Base = Request::Base;

constexpr auto OBJECT = "ZBP_Node";

QString bindingRequest(const char *methodName, const BindingObject &binding)
{
    return Request(OBJECT, methodName)
        .ushort(binding.srcDeviceAddress)
        .uchar(binding.srcEndPoint)
        .ushort(binding.clusterID)
        .ushort(binding.dstDeviceAddress)
        .uchar(binding.dstEndPoint)
        .text();
}

} // namespace

QString NodeMgmt::GetNodes()
{
    return Request(OBJECT, "Node_GetNumNodes").text();
}

QString NodeMgmt::GetAllNodes()
{
    return Request(OBJECT, "Node_GetAllNodesJson").text();
}

QString NodeMgmt::GetNode(quint32 address)
{
    return Request(OBJECT, "Node_GetNode").ushort(address).text();
}

QString NodeMgmt::GetEndPoint(quint32 address, quint32 endPoint)
{
    return Request(OBJECT, "Node_GetEndPoint").ushort(address).uchar(endPoint).text();
}

QString NodeMgmt::SetNodeInfo(const Device &device)
{
    return Request(OBJECT, "Node_SetNodeInfo")
        .ushort(device.deviceAddress)
        .string(device.deviceName)
        .string(device.devicePicture)
        .string(device.deviceCategory)
        .text();
}

QString NodeMgmt::SetDeviceParams(quint32 address, const QString &parameterText)
{
    return Request(OBJECT, "Node_SetDeviceParams").ushort(address).string(parameterText).text();
}

QString NodeMgmt::SetDeviceParam(quint32 address, const QString &key, const QString &value)
{
    return Request(OBJECT, "Node_SetDeviceParam").ushort(address).string(key).string(value).text();
}

QString NodeMgmt::AddInsteonX10Device(const QString &name, const QString &moduleId, quint32 category,
                                      const QString &picture, ModuleKind kind)
{
    return Request(OBJECT, "Node_InsX10AddDevice")
        .string(name)
        .string(moduleId)
        .ushort(category)
        .string(picture)
        .uint(0, Base::Omitted)
        .uchar(int(kind))
        .text();
}

QString NodeMgmt::AddManualDevice(const QString &name, const QString &picture, const QString &type,
                                  const QString &parameterText)
{
    return Request(OBJECT, "Node_ManualAddDevice")
        .string(name)
        .string(picture)
        .string(type)
        .string(parameterText)
        .text();
}

QString NodeMgmt::PermitJoin(quint32 address, int seconds)
{
    return Request(OBJECT, "Node_PermitJoin").ushort(address).uchar(seconds).text();
}

QString NodeMgmt::LeaveNetwork(bool rejoin, quint32 address)
{
    return Request(OBJECT, "Node_LeaveNetwork").uchar(rejoin, Base::Omitted).ushort(address).text();
}

QString NodeMgmt::BindTableRequest(quint32 address, int startIndex)
{
    return Request(OBJECT, "Node_BindTableRequest").ushort(address).ushort(startIndex).text();
}

QString NodeMgmt::WriteCluster(const ClusterObject &command)
{
    return Request(OBJECT, "Node_ClusterCommand")
        .uchar(command.mode)
        .ushort(command.deviceAddress)
        .uchar(command.endPoint)
        .ushort(command.clusterID)
        .uchar(command.cmdID)
        .byteArray(command.payload)
        .text();
}

QString NodeMgmt::RequestPartnerKey(quint32 address)
{
    return Request(OBJECT, "Node_PartnerKeyRequest").ushort(address).text();
}

QString NodeMgmt::GetRegisterTable(quint32 coordinator)
{
    return Request(OBJECT, "Node_GetApsLinkKeyTable").ushort(coordinator).text();
}

QString NodeMgmt::AddRegisterNode(quint32 coordinator, const QString &eui64, const QString &key)
{
    return Request(OBJECT, "Node_RegisterNode").ushort(coordinator).string(eui64).string(key).text();
}

QString NodeMgmt::DropRegisterNode(quint32 coordinator, const QString &eui64)
{
    return Request(OBJECT, "Node_DropNode").ushort(coordinator).string(eui64).text();
}

QString NodeMgmt::NodeRegNodeHistory(quint32 address, quint32 endPoint, quint32 cluster, quint32 attribute)
{
    return Request(OBJECT, "Node_RegNodeHistory")
        .ushort(address)
        .uchar(endPoint)
        .ushort(cluster)
        .ushort(attribute)
        .text();
}

QString NodeMgmt::NodeGetNodeHistory(quint32 address, quint32 endPoint, quint32 cluster, quint32 attribute,
                                     quint32 firstBound, quint32 secondBound)
{
    return Request(OBJECT, "Node_GetNodeHistory")
        .ushort(address)
        .uchar(endPoint)
        .ushort(cluster)
        .ushort(attribute)
        .uint(firstBound)
        .uint(secondBound)
        .text();
}

QString NodeMgmt::BindRequest(const BindingObject &binding)
{
    return bindingRequest("Node_BindCommand", binding);
}

QString NodeMgmt::UnbindRequest(const BindingObject &binding)
{
    return bindingRequest("Node_UnbindCommand", binding);
}

QString NodeMgmt::getModelId(quint32 address)
{
    // A read of one attribute: the Basic cluster's model identifier.
    return WriteCluster({.deviceAddress = address, .mode = 0x82, .endPoint = 1, .payload = {1, 0x00, 0x05}});
}

std::optional<QString> NodeMgmt::parameterText(const DeviceParams &params)
{
    QStringList items;
    for (auto param = params.begin(); param != params.end(); ++param) {
        if (param.key().contains(',') || param.value().contains(','))
            return std::nullopt;
        items << param.key() << param.value();
    }
    return items.join(',');
}
