#pragma once

#include "platform/Clock.h"

#include <QString>

#include <optional>

class BusyNotificator;
struct CommunicationStateChange;

/// What the strip says of a gateway that can't be reached, and when the app looks for it again. `reason` is
/// what the failure told, such as where nothing answers.
QString offlineText(std::optional<Milliseconds> nextLook, const QString &reason = {});
/// Shows an attempt to connect, or its failure, in `strip` until something else is shown there. The other
/// states leave the strip alone. Without a `wrongPasswordText` the usual one is shown.
void showConnectionProgress(BusyNotificator &strip, const CommunicationStateChange &change,
                            const QString &wrongPasswordText = {});
/// Shows `text`, which says that the app has no gateway connection, in `strip` until the app is connected
/// again or something else is shown there.
void showUntilConnected(BusyNotificator &strip, const QString &text);
