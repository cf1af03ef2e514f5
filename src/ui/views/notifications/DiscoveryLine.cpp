/*
 * Turns the controller's discovery events into one line of text. The time left and whether
 * discovery runs are read from the controller on each call; only the join notices are kept here,
 * so a tick needs no more than the changed signal.
 */
#include "ui/views/notifications/DiscoveryLine.h"

#include "shared/controllers/CommunicationsController.h"

namespace {

CommunicationsController &communications()
{
    return CommunicationsController::Instance();
}

} // namespace

DiscoveryLine::DiscoveryLine()
{
    auto &controller = communications();
    controller.subscribe(VelluneCommunicationEvent::DISCOVERY_TICK, this, [this] { emit changed(); });
    controller.subscribe(VelluneCommunicationEvent::DISCOVERY_COMPLETE, this, &DiscoveryLine::onComplete);
    controller.subscribe(VelluneCommunicationEvent::DEVICE_JOINED, this, &DiscoveryLine::onJoined);
}

bool DiscoveryLine::isShown() const
{
    return communications().InDiscovery();
}

QString DiscoveryLine::text() const
{
    if (!isShown())
        return {};
    const QString left =
        QString("Device Discovery: %1 secs left").arg(communications().DiscoveryCurrentTime());
    // With 42 seconds left and the notices "A" and "B", this gives "Device Discovery: 42 secs
    // left. A B".
    return m_joined.isEmpty() ? left : QStringList{left + '.', m_joined.join(' ')}.join(' ');
}

// The next discovery names only the devices that join during it.
void DiscoveryLine::onComplete()
{
    m_joined.clear();
    emit changed();
}

void DiscoveryLine::onJoined(const QString &notice)
{
    // A notice kept outside a discovery would show up in the next one.
    if (!isShown())
        return;
    m_joined.append(notice);
    emit changed();
}
