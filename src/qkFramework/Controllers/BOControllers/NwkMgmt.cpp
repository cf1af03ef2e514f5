#include "qkFramework/Controllers/BOControllers/NwkMgmt.h"

#include "qkFramework/Communications/Request.h"

namespace {

constexpr auto OBJECT = "ZBP_Network";

} // namespace

QString NwkMgmt::Nwk_Start(int channel)
{
    return Request(OBJECT, "Nwk_Start").uchar(channel).text();
}

QString NwkMgmt::Nwk_Start_Ext(quint32 address, int channel)
{
    return Request(OBJECT, "Nwk_Start_Ext").ushort(address).uchar(channel).text();
}

QString NwkMgmt::getTableFromController(quint32 address)
{
    return Request(OBJECT, "Nwk_GetTableFromController").ushort(address).text();
}

StartNetworkInfo NwkMgmt::getStartNwkResponse(const Reply &reply)
{
    const QString channel = reply.hexAsDecimalText(1);
    return {.channel = channel.isEmpty() ? "0" : channel,
            .panid = reply.hexAsDecimalText(2),
            .longpanid = reply.hexAsDecimalText(3)};
}
