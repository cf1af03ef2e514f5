#include "fixtures/CoreFixture.h"
#include "fuzz/Fuzzing.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/controllers/cloud/CloudRecords.h"
#include "utils/CookieManager.h"

namespace {

/// The input is the cloud account service's answer to every request. A discovery's answer is only parsed:
/// the app would go on to probe whatever addresses it names.
class CloudTarget : public FuzzTarget, CoreFixture
{
public:
    CloudTarget() { restart(web().settings()); }

    void feed(const QByteArray &input) override
    {
        for (const char *path : {"user/login", "user/logout", "user/create", "user/recoverpassword",
                                 "user/gateways", "gateway/synchronize"})
            web().serve(QString(sim::WebServices::CLOUD) + path, input);

        CommunicationsController &app = communications();
        app.CloudLogin("ann@example.com", "secret");
        clock.settle();
        app.CloudRequestGateways();
        app.CloudRegister("Ann", "Lee", "ann@example.com", "secret");
        app.recoverAccountPassword("ann@example.com");
        clock.settle();
        app.CloudLogout();
        clock.settle();

        for (const Connection &connection :
             CloudRecords::connections(QJsonDocument::fromJson(input).object()))
            CloudRecords::synchronizeRecord(connection, true);
        CookieManager::Instance().parseCookie(QString::fromUtf8(input));
        CookieManager::Instance().getCookies(web().address());
    }
};

} // namespace

std::unique_ptr<FuzzTarget> makeFuzzTarget()
{
    return std::make_unique<CloudTarget>();
}
