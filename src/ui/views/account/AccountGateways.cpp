/*
 * Stores the cloud account's gateways among the saved connections and leads to the list that shows
 * them.
 */
#include "ui/views/account/AccountGateways.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/views/Destinations.h"

std::optional<PersistenceController::SyncResult> storeAccountGateways()
{
    const std::optional<CloudAccountData> account = CommunicationsController::Instance().CloudData();
    // An empty list passes this test and is still synchronized, so finishImport can tell zero
    // gateways from no list.
    if (!account || !account->gateways)
        return std::nullopt;
    return PersistenceController::Instance().syncConnections(*account->gateways, true, false);
}

void showSavedGateways()
{
    Quenlith::Instance().pushOverHome(destinations::settings());
    if (Quenlith::IsTablet())
        Quenlith::Instance().replaceContentView<EmptyView>();
}
