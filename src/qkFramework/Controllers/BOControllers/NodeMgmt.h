#pragma once

#include "qkFramework/BusinessObjects/BindingObject.h"
#include "qkFramework/BusinessObjects/ClusterObject.h"
#include "qkFramework/BusinessObjects/Device.h"
#include "qkFramework/BusinessObjects/GatewayInfo.h"
#include "qkFramework/BusinessObjects/RegisterTable.h"
#include "qkFramework/Communications/Reply.h"

#include <QJsonObject>

/// The requests and replies of the gateway object "ZBP_Node".
namespace NodeMgmt {

QString GetNodes();
QString GetAllNodes();
QString GetNode(quint32 address);
QString GetEndPoint(quint32 address, quint32 endPoint);
QString SetNodeInfo(const Device &device);
QString SetDeviceParams(quint32 address, const QString &parameterText);
QString SetDeviceParam(quint32 address, const QString &key, const QString &value);
QString AddInsteonX10Device(const QString &name, const QString &moduleId, quint32 category,
                            const QString &picture, ModuleKind kind);
QString AddManualDevice(const QString &name, const QString &picture, const QString &type,
                        const QString &parameterText);
QString PermitJoin(quint32 address, int seconds);
QString LeaveNetwork(bool rejoin, quint32 address);
QString BindTableRequest(quint32 address, int startIndex);
QString WriteCluster(const ClusterObject &command);
QString RequestPartnerKey(quint32 address);
QString GetRegisterTable(quint32 coordinator);
QString AddRegisterNode(quint32 coordinator, const QString &eui64, const QString &key);
QString DropRegisterNode(quint32 coordinator, const QString &eui64);
QString NodeRegNodeHistory(quint32 address, quint32 endPoint, quint32 cluster, quint32 attribute);
QString NodeGetNodeHistory(quint32 address, quint32 endPoint, quint32 cluster, quint32 attribute,
                           quint32 firstBound, quint32 secondBound);
QString BindRequest(const BindingObject &binding);
QString UnbindRequest(const BindingObject &binding);
QString getModelId(quint32 address);

/// Keys and values in turn, joined by commas. None when one of them holds a comma, as there is no escape.
std::optional<QString> parameterText(const DeviceParams &params);

/// Devices that hold only their addresses, last to first.
QList<Device> getDeviceList(const Reply &reply);
QList<Device> getDeviceList2(const Reply &reply);
void setNodeData(Device &device, const Reply &reply, const CoordinatorDescriptors &coordinators);
PermitJoinInfo getPermitJoinResponse(const Reply &reply);
std::optional<QJsonObject> getNodeHistoryResponse(const Reply &reply);

ClusterObject getClusterResponse(const Reply &signal);
/// The node that has joined or left.
std::optional<quint32> getNodeAddress(const Reply &signal);
std::optional<RegisterTable> getRegisterNodeResponse(const Reply &signal);
BindTable getBindTableResponse(const Reply &signal);

} // namespace NodeMgmt
