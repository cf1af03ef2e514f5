#pragma once

#include "qkFramework/BusinessObjects/GatewayInfo.h"
#include "qkFramework/Communications/Reply.h"

/// The requests and replies of the gateway object "ZBP_Network".
namespace NwkMgmt {

QString Nwk_Start(int channel);
QString Nwk_Start_Ext(quint32 address, int channel);
QString getTableFromController(quint32 address);

StartNetworkInfo getStartNwkResponse(const Reply &reply);

} // namespace NwkMgmt
