#include "shared/controllers/gateway/GatewaySecurity.h"

#include "platform/Digest.h"
#include "shared/controllers/PersistenceController.h"

GatewaySecurity::GatewaySecurity(CommunicationsController &front, GatewayConnection &connection)
    : GatewayService(front, connection)
{
    // First, so that no listener takes the last gateway's PIN for the next one's.
    front.subscribe(VelluneCommunicationEvent::ON_COMMUNICATION_START, this, &GatewaySecurity::forget,
                    {.priority = std::numeric_limits<int>::max()});
}

void GatewaySecurity::getPin(bool force)
{
    if (m_requestingPin && !force)
        return;
    if (m_pin) {
        announce(InfoKind::PIN_ARRIVED, *m_pin);
        return;
    }
    m_requestingPin = true;
    gateway()->GetPin();
}

void GatewaySecurity::setPin(const QString &pin)
{
    m_pin.reset();
    gateway()->SetPin(sha1Text(pin));
}

void GatewaySecurity::getRecoveryEmail(bool force)
{
    if (m_recoveryEmail && !force)
        announce(InfoKind::RECOVER_EMAIL_ARRIVED, *m_recoveryEmail);
    else
        gateway()->GetRecoverMail();
}

void GatewaySecurity::setPassword(const QString &password)
{
    const QString digest = sha1Text(password);
    m_unansweredPasswords.append(digest);
    gateway()->SysSetPassword(digest);
}

void GatewaySecurity::forget()
{
    m_pin.reset();
    m_recoveryEmail.reset();
}

void GatewaySecurity::attach(VelluneController &controller)
{
    forget();
    m_requestingPin = false;
    m_unansweredPasswords.clear();
    controller.subscribe(ObjectEvent::PIN_ARRIVED, this, &GatewaySecurity::onPinArrived);
    controller.subscribe(ObjectEvent::RECOVER_MAIL_ARRIVED, this, &GatewaySecurity::onRecoveryEmailArrived);
    controller.subscribe(ObjectEvent::SET_PASSWORD_RESPONSE, this, &GatewaySecurity::onPasswordAnswered);
}

void GatewaySecurity::onRequestFailed(const QString &method)
{
    if (method == "Sys_GetPin")
        m_requestingPin = false;
    else if (method == "Sys_SetPassword")
        onPasswordAnswered(false);
}

void GatewaySecurity::onPinArrived(const QString &digest)
{
    m_requestingPin = false;
    m_pin = digest.isEmpty() ? CommunicationsController::QWEY_YTE : digest;
    if (m_pin == CommunicationsController::QWEY_YTE)
        front().raise(VelluneCommunicationEvent::PIN_SEC_NOT_CONFIGURED);
    announce(InfoKind::PIN_ARRIVED, digest);
}

void GatewaySecurity::onRecoveryEmailArrived(const QString &address)
{
    m_recoveryEmail = address;
    if (address.isEmpty() || address == "null")
        front().raise(VelluneCommunicationEvent::EMAIL_SEC_NOT_CONFIGURED);
    announce(InfoKind::RECOVER_EMAIL_ARRIVED, address);
}

void GatewaySecurity::onPasswordAnswered(bool accepted)
{
    if (m_unansweredPasswords.isEmpty())
        return;
    const QString digest = m_unansweredPasswords.takeFirst();
    if (accepted)
        storePassword(digest);
    front().raise(VelluneCommunicationEvent::SET_PASSWORD_RESPONSE, accepted);
}

// Done here and not by the view that asked, which the user may have left before the answer.
void GatewaySecurity::storePassword(const QString &digest)
{
    PersistenceController &store = PersistenceController::Instance();
    std::optional<Connection> current = connection().currentConnection();
    if (!current || connection().isDirect() || !store.findConnection(current->ConnectionID))
        return;
    current->Password = digest;
    const std::optional<Connection> stored = store.findConnection(store.saveServerConnection(*current, true));
    if (front().UserLoggedIn() && !front().UserLoggedOut())
        front().CloudSyncConnections({stored.value_or(*current)});
}

void GatewaySecurity::announce(InfoKind kind, const QString &text)
{
    front().raise(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, {kind, text});
}
