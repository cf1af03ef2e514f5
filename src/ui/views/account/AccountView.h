#pragma once

#include "ui/navigation/View.h"
#include "ui/views/account/AccountForms.h"

#include <QPointer>

/// "Your Account": logs in to the cloud account and out of it, creates and edits it, and imports its
/// gateways. A login, save, import or logout that is under way is seen through after the view has gone.
class AccountView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(AccountForms *forms READ forms CONSTANT)
    Q_PROPERTY(State currentState READ currentState NOTIFY changed)
    /// Also while the account is being checked, which may take the service's whole time limit.
    Q_PROPERTY(bool signInShown READ signInShown NOTIFY changed)
    Q_PROPERTY(bool updating MEMBER m_isUpdate NOTIFY changed)
    Q_PROPERTY(QString loggedText READ loggedText NOTIFY changed)
    Q_PROPERTY(QString accountEmail READ accountEmail NOTIFY changed)

public:
    /// `Checking` shows nothing but the status strip.
    enum State { Default, Register, Logged, Recover, Checking };
    Q_ENUM(State)

    AccountView();

    AccountForms *forms() { return &m_forms; }
    State currentState() const { return m_state; }
    bool signInShown() const { return m_state == Default || m_state == Checking; }
    QString loggedText() const;
    QString accountEmail() const;

    void back() override;
    Q_INVOKABLE void logIn();
    Q_INVOKABLE void logOut();
    Q_INVOKABLE void explain();
    Q_INVOKABLE void createAccount();
    Q_INVOKABLE void editProfile();
    Q_INVOKABLE void saveProfile();
    Q_INVOKABLE void openRecovery();
    Q_INVOKABLE void recoverPassword();
    /// Leaves the profile form or the recovery form.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void importGateways();
    Q_INVOKABLE void discover();
    Q_INVOKABLE void addManually();

signals:
    void changed();

protected:
    void opened() override { checkUser(); }

private:
    /// Null once the view has gone.
    using Self = QPointer<AccountView>;

    static void awaitLogin(const Self &view, bool afterRegistration);
    static void onSaved(const Self &view, const AccountForms::Profile &profile, bool update);
    static void onSaveAcknowledged(const Self &view, const AccountForms::Profile &profile, bool update);

    void checkUser();
    void endWaitIn(State state);
    void setState(State state);
    bool checkProfile() const;

    AccountForms m_forms;
    State m_state = Default;
    bool m_isUpdate = false;
};
