/*
 * Runs one PIN prompt at a time and remembers a success for the grace time. `show` stores a
 * request's handlers, `check` asks the gateway for its PIN, and the answer reaches `onInfo`, which
 * compares digests and ends in `succeed` or `fail`. `closeRequest` takes the handlers out before
 * either is called, so a handler can open a new prompt. The grace time is tied to a gateway and a
 * digest, and is checked again when a PIN arrives, when the communication state changes and at the
 * start of `show`.
 */
#include "ui/components/popups/PinRequestPopup.h"

#include "platform/Digest.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/NotificationsManager.h"

namespace {

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

// A saved connection can be edited to lead to another gateway, so its id alone doesn't tell.
QString currentGateway()
{
    const Connection connection = controller().CurrentConnection().value_or(Connection());
    // The separator keeps neighbouring fields apart: without it, ID 1 with HID "23" would read the
    // same as ID 12 with HID "3".
    return QStringList{
        QString::number(connection.ConnectionID), connection.HID.value_or(""),
        connection.Hostname.value_or(""),         QString::number(connection.Port.value_or(0)),
        connection.LocalHostName.value_or(""),    QString::number(connection.LocalPort.value_or(0))}
        .join('\n');
}

// The text also serves to find the notification again when the grace time ends early, so adding
// and stopping must both use it.
QString graceNotice()
{
    return QString("PIN authenticated for %1 secs").arg(PinRequestPopup::GRACE_TIME.count());
}

} // namespace

PinRequestPopup::PinRequestPopup()
{
    controller().subscribe(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, this,
                           &PinRequestPopup::onInfo);
    controller().subscribe(VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE, this,
                           &PinRequestPopup::endGraceIfOutdated);
    // A failure stays until the user tries again, so that a wrong PIN never looks like an unpressed OK; a
    // wrong PIN is told for a while, and then the prompt asks again.
    connect(m_pin, &FormField::userEdited, this, [this] { fail({}); });
}

void PinRequestPopup::show(QObject *owner, Handler onSucceeded, Handler onCancel)
{
    PinRequestPopup &prompt = Instance();
    // The earlier caller hears of its cancellation before the new request is stored; done later,
    // this would cancel the new one.
    prompt.cancel();
    prompt.endGraceIfOutdated();
    // A gateway that hasn't told its PIN yet may have got another.
    if (prompt.m_grace.isActive() && controller().CachedPIN()) {
        prompt.raise(PIN_SUCCEEDED);
        onSucceeded();
        return;
    }

    prompt.m_request = {std::move(onSucceeded), std::move(onCancel)};
    // The request that `closeRequest` returns is dropped here, so neither handler runs once the
    // owner is gone.
    prompt.m_ownerWatch = connect(owner, &QObject::destroyed, &prompt, &PinRequestPopup::closeRequest);
    // Cancelling doesn't end a running check. Ending it here keeps its late answer from being
    // matched against the new request's empty field.
    prompt.m_check.finish();
    prompt.m_failure.clear();
    prompt.m_pin->reset();
    prompt.m_open = true;
    emit prompt.changed();
}

void PinRequestPopup::guard(QObject *owner, Handler onSucceeded, Handler onCancel)
{
    if (controller().CachedPIN() == CommunicationsController::QWEY_YTE)
        onSucceeded();
    else
        show(owner, std::move(onSucceeded), std::move(onCancel));
}

QString PinRequestPopup::message() const
{
    if (isChecking())
        return CHECKING;
    return hasFailed() ? m_failure : "Enter PIN";
}

void PinRequestPopup::check()
{
    m_failure.clear();
    m_check.startOnSending(
        {"Sys_GetPin"}, [this] { fail(BoundedWait::NO_ANSWER); }, [this] { fail(BoundedWait::NOT_SENT); });
    emit changed();
    controller().GetPin(true);
}

void PinRequestPopup::cancel()
{
    if (const Request request = closeRequest(); request.onCancel)
        request.onCancel();
}

PinRequestPopup::Request PinRequestPopup::closeRequest()
{
    disconnect(m_ownerWatch);
    m_open = false;
    emit changed();
    return std::exchange(m_request, {});
}

void PinRequestPopup::onInfo(const ControllerInfo &info)
{
    if (info.State != InfoKind::PIN_ARRIVED)
        return;
    // Done even when no check is running, so that a changed PIN ends the grace time while the
    // prompt is closed.
    endGraceIfOutdated();
    if (!isChecking())
        return;

    m_check.finish();
    const QString digest = sha1Text(m_pin->text());
    m_pin->reset();
    if (const auto *wanted = info.as<QString>(); wanted && *wanted == digest) {
        succeed(digest);
    } else {
        fail("PIN authentication failed, please try again");
        // Must follow `fail`, which stops this timer.
        m_wrongPinShown.startOnce(WRONG_PIN_TIME, [this] { fail({}); });
        raise(PIN_FAILED);
    }
}

void PinRequestPopup::succeed(const QString &digest)
{
    const Request request = closeRequest();
    m_graceGateway = currentGateway();
    m_graceDigest = digest;
    m_grace.startOnce(GRACE_TIME, [] {});
    NotificationsManager::Instance().addNotification(graceNotice(), {.lifetime = GRACE_TIME});
    raise(PIN_SUCCEEDED);
    if (request.onSucceeded)
        request.onSucceeded();
}

void PinRequestPopup::fail(const QString &text)
{
    m_wrongPinShown.stop();
    m_failure = text;
    emit changed();
}

void PinRequestPopup::endGraceIfOutdated()
{
    if (!m_grace.isActive())
        return;
    // While disconnected, another current gateway doesn't end the grace time. An unknown cached
    // PIN falls back to the stored digest and so counts as unchanged.
    const bool otherGateway = controller().IsConnected() && currentGateway() != m_graceGateway;
    if (otherGateway || controller().CachedPIN().value_or(m_graceDigest) != m_graceDigest) {
        m_grace.stop();
        NotificationsManager::Instance().stopNotificationTimer(graceNotice());
    }
}
