#pragma once

class BusyNotificator;
struct CommunicationStateChange;

/// Shows an attempt to connect, or its failure, in `strip` until something else is shown there. The other
/// states leave the strip alone.
void showConnectionProgress(BusyNotificator &strip, const CommunicationStateChange &change);
