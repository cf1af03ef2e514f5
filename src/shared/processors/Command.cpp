#include "shared/processors/Command.h"

#include "shared/Settings.h"
#include "shared/processors/Payload.h"

Command Command::manufacturerSpecific() const
{
    return {quint8(mode | FrameMode::MANUFACTURER_SPECIFIC), id, manufacturerCode() + payload, cluster};
}

ClusterObject Command::toFrame(quint32 deviceAddress, quint32 endPoint, quint32 ownCluster) const
{
    ClusterObject frame;
    frame.deviceAddress = deviceAddress;
    frame.endPoint = endPoint;
    frame.clusterID = cluster ? *cluster : ownCluster;
    frame.mode = mode;
    frame.cmdID = id;
    frame.payload = payload;
    return frame;
}

Bytes manufacturerCode()
{
    return bigEndian(Settings::Instance().manufacturerCode(), 2);
}
