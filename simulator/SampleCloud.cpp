/*
 * Registers one user and three gateway records with the cloud service, all on the loopback
 * address. The records copy ids and ports as they are now, so later changes to a gateway do not
 * reach them.
 */
#include "simulator/SampleCloud.h"

#include "simulator/Gateway.h"
#include "simulator/SampleHome.h"
#include "simulator/web/CloudService.h"

namespace sim {

namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr int CLOSED_PORT = 1;

CloudGateway nearby(const QString &name, const QString &gatewayId, int port)
{
    return {.name = name,
            .hid = gatewayId,
            .localHost = LOOPBACK,
            .localPort = port,
            .remoteHost = LOOPBACK,
            .remotePort = port,
            .nearby = true};
}

} // namespace

void installSampleCloud(CloudService &cloud, const Gateway &home, Gateway &second)
{
    const QString user = cloud.addUser({.name = "Sam",
                                        .lastname = "Rivera",
                                        .email = SAMPLE_RECOVERY_MAIL.toString(),
                                        .password = SAMPLE_CLOUD_PASSWORD.toString()});

    CloudGateway record = nearby("Home", home.settings.gatewayId, home.port());
    // A gateway on its first run gets neither owner nor password digest in its record, so it is
    // not yet tied to the account.
    if (!home.settings.firstRun) {
        record.owner = user;
        record.passwordDigest = home.settings.passwordDigest;
    }
    cloud.addGateway(record);

    // Set before the record is built, because the record takes its id from these settings.
    second.settings.gatewayId = "00A1B2C3D4F6";
    cloud.addGateway(nearby("Workshop", second.settings.gatewayId, second.port()));
    cloud.addGateway(nearby("Lake house", "00A1B2C3D507", CLOSED_PORT));
}

} // namespace sim
