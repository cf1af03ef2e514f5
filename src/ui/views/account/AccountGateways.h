#pragma once

#include "shared/controllers/PersistenceController.h"

/// Merges the account's gateways, as last read, into the saved connections. None when the service has not
/// given a list.
std::optional<PersistenceController::SyncResult> storeAccountGateways();

/// Leads to the gateway list, which connects to the default connection.
void showSavedGateways();
