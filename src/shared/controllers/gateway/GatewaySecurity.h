#pragma once

#include "shared/controllers/gateway/GatewayService.h"

/// The gateway's PIN, password and recovery e-mail address. Its requests need a gateway controller.
class GatewaySecurity final : public GatewayService
{
public:
    GatewaySecurity(CommunicationsController &front, GatewayConnection &connection);

    const std::optional<QString> &pin() const { return m_pin; }
    const std::optional<QString> &recoveryEmail() const { return m_recoveryEmail; }

    void getPin(bool force);
    void setPin(const QString &pin);
    void getRecoveryEmail(bool force);
    void setPassword(const QString &password);
    /// Forgets the PIN and the address.
    void forget();

private:
    void attach(VelluneController &controller) override;
    void onRequestFailed(const QString &method) override;
    void onPinArrived(const QString &digest);
    void onRecoveryEmailArrived(const QString &address);
    void onPasswordAnswered(bool accepted);
    void storePassword(const QString &digest);
    void announce(InfoKind kind, const QString &text);

    std::optional<QString> m_pin;
    bool m_requestingPin = false;
    std::optional<QString> m_recoveryEmail;
    QStringList m_unansweredPasswords; ///< Their digests, oldest first.
};
