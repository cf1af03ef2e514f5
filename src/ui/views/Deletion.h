#pragma once

#include "ui/components/popups/MessagePopup.h"

/// Runs `remove` for a row whose deletion the user has confirmed, and tells that the `item` ("Link",
/// "Responder") is deleted. For an item that the gateway holds, use `ConfirmedDeletion`.
inline void deleteWithPopup(const QString &item, const std::function<void()> &remove)
{
    MessagePopup::showBusy("Delete " + item, "Deleting...");
    remove();
    MessagePopup::finishBusy("Delete " + item, item + " deleted.");
}
