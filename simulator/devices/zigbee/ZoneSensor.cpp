#include "simulator/devices/zigbee/ZoneSensor.h"

namespace sim {
namespace {

constexpr quint8 CLUSTER_COMMAND_MODE = 0x12;
constexpr quint8 STATUS_CHANGE_NOTIFICATION = 0x00;

} // namespace

ZoneSensor::ZoneSensor()
{
    define(ZONE_STATUS, 0);
}

void ZoneSensor::setStatus(quint16 status)
{
    // A zone has a command of its own in place of attribute reports. Its last byte is the extended status.
    define(ZONE_STATUS, status);
    send({CLUSTER_COMMAND_MODE, ZONE_STATUS.endpoint, ZONE_STATUS.cluster, STATUS_CHANGE_NOTIFICATION,
          bigEndian(status, 2) << 0});
}

} // namespace sim
