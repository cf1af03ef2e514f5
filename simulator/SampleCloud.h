#pragma once

#include <QStringView>

namespace sim {

class CloudService;
class Gateway;

/// The account's user name is `SAMPLE_RECOVERY_MAIL`.
constexpr QStringView SAMPLE_CLOUD_PASSWORD = u"vellune-cloud";

/// Gives the cloud service the sample account, and three gateways for discovery to find: "Home", which the
/// account lists unless it is fresh from its box, a second one, and one that is switched off. `second` gets
/// a gateway id of its own. Both must be listening on their final ports.
void installSampleCloud(CloudService &cloud, const Gateway &home, Gateway &second);

} // namespace sim
