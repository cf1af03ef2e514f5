/*
 * Puts the state of the gateway connection into words on a strip. A connection error starts an
 * OfflineCountdown there, which names the seconds to the next look for the gateway until the strip
 * shows something else or the look begins. The countdown knows by its own text whether the strip
 * is still showing it. showUntilConnected() instead leaves a fixed text in place and withdraws it
 * when the server is ready.
 */
#include "ui/views/settings/ConnectionProgress.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/events/CommunicationStateChange.h"
#include "ui/components/BusyNotificator.h"

#include <QObject>

namespace {

constexpr auto WRONG_PASSWORD = "Incorrect Password, please check your password and try again.";
constexpr Milliseconds COUNTDOWN_BEAT = 1s;

/// Keeps the seconds that an offline strip names until the next look true while the strip shows them.
class OfflineCountdown : public QObject
{
public:
    // The strip is the parent and deletes the countdown along with itself, so the reference to it
    // stays valid.
    OfflineCountdown(BusyNotificator &strip, const QString &reason)
        : QObject(&strip)
        , m_strip(strip)
        , m_reason(reason)
    {
        for (OfflineCountdown *older : strip.findChildren<OfflineCountdown *>(Qt::FindDirectChildrenOnly))
            if (older != this)
                delete older;
        show();
        m_beat.startRepeating(COUNTDOWN_BEAT, [this] { tell(); });
    }

private:
    void show()
    {
        // Kept to compare with the strip later: a text that differs was put there by someone else.
        m_shown = offlineText(CommunicationsController::Instance().nextLookIn(), m_reason);
        m_strip.showAlert(m_shown, 0ms);
    }

    void tell()
    {
        // Anything else on the strip, or a look under way, ends the count.
        const bool stillShown = m_strip.isVisible() && m_strip.isAlert() && m_strip.text() == m_shown;
        if (!stillShown || !CommunicationsController::Instance().nextLookIn()) {
            m_beat.stop();
            return;
        }
        const QString now = offlineText(CommunicationsController::Instance().nextLookIn(), m_reason);
        if (now != m_shown) {
            m_shown = now;
            m_strip.Label(m_shown, true);
        }
    }

    BusyNotificator &m_strip;
    const QString m_reason;
    QString m_shown;
    Timer m_beat;
};

} // namespace

QString offlineText(std::optional<Milliseconds> nextLook, const QString &reason)
{
    // The reason is followed by another sentence, so it has to be a full sentence itself.
    const QString offline =
        reason.isEmpty() ? "Gateway offline, check connections." : reason + " Check the address and port.";
    if (!nextLook)
        return offline;
    // Rounded up, so 4200 ms reads as 5 s, and 0 s appears no sooner than the look is due.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(*nextLook).count();
    return QString("%1 Trying again in %2 s.").arg(offline).arg(seconds);
}

void showConnectionProgress(BusyNotificator &strip, const CommunicationStateChange &change,
                            const QString &wrongPasswordText)
{
    switch (change.State) {
    case CommunicationState::ON_CONNECTION_SOURCE_CHANGED:
        strip.showBusy(change.Data);
        break;
    case CommunicationState::ON_CONNECTIONERROR:
        new OfflineCountdown(strip, change.Data);
        break;
    case CommunicationState::ON_AUTHETICATIONERROR:
        strip.showAlert(wrongPasswordText.isEmpty() ? WRONG_PASSWORD : wrongPasswordText, 0ms);
        break;
    default:
        break;
    }
}

void showUntilConnected(BusyNotificator &strip, const QString &text)
{
    static constexpr auto STATE_CHANGED = VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE;
    strip.showAlert(text);
    CommunicationsController &communications = CommunicationsController::Instance();
    // A repeated call replaces the earlier wait, so a connection withdraws the latest text and not
    // an older one.
    communications.unsubscribe(STATE_CHANGED, &strip);
    communications.subscribe(STATE_CHANGED, &strip, [&strip, text](const CommunicationStateChange &change) {
        if (change.State != CommunicationState::ON_SERVER_READY)
            return;
        CommunicationsController::Instance().unsubscribe(STATE_CHANGED, &strip);
        strip.withdraw(text);
    });
}
