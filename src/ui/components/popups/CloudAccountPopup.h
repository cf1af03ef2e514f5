#pragma once

#include "platform/EventSource.h"
#include "platform/Singleton.h"
#include "platform/Timer.h"
#include "ui/views/account/AccountForms.h"

/// The welcome screen over the whole window: it logs in to the cloud account or creates one, imports the
/// account's gateways and connects, and offers discovery and manual addition when there are none.
class CloudAccountPopup : public EventSource, public Singleton<CloudAccountPopup>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns the popup")
    Q_PROPERTY(AccountForms *forms READ forms CONSTANT)
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(State currentState READ currentState NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString busyText MEMBER m_busyText NOTIFY changed)

public:
    enum State { Default, Register, Info, Logged, Nogateways, AfterRegister, Recover, Loading };
    Q_ENUM(State)

    /// Whatever has closed it.
    static constexpr Event<> CLOSED{"close"};
    /// Follows `CLOSED` after `close` and after a manual addition.
    static constexpr Event<> ON_CANCEL{"onCancel"};

    CloudAccountPopup();

    /// On an open popup this only changes the state.
    static void show(State state = Default);
    static void close();

    AccountForms *forms() { return &m_forms; }
    bool isOpen() const { return m_open; }
    State currentState() const { return m_state; }
    QString title() const;
    bool isBusy() const { return !m_busyText.isEmpty(); }

    /// The Back key. False when there is nothing to go back to.
    bool goBack();

    // The controls.
    Q_INVOKABLE void logIn();
    Q_INVOKABLE void openRegistration() { setState(Register); }
    Q_INVOKABLE void createAccount();
    Q_INVOKABLE void explain() { setState(Info); }
    Q_INVOKABLE void openRecovery();
    Q_INVOKABLE void recoverPassword();
    Q_INVOKABLE void backToLogin() { setState(Default); }
    Q_INVOKABLE void discover();
    Q_INVOKABLE void addManually();
    Q_INVOKABLE void dismiss();

signals:
    void changed();

private:
    void onOpened();
    void awaitLogin();
    void onLoggedIn();
    void onLoginFailed(const QString &message);
    void onImported();
    void offerGatewaySetup();
    void onAccountCreated();
    void setState(State state);
    /// Empty when nothing is awaited.
    void setBusy(const QString &waitingFor);

    AccountForms m_forms;
    Timer m_nextStep;
    State m_state = Default;
    bool m_open = false;
    QString m_busyText;
    bool m_greetsByName = false;
};
