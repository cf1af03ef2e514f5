#pragma once

#include "ui/models/FormField.h"

struct CloudUser;

/// The login, profile and password recovery forms of the cloud account, which the account view and the
/// account popup both show.
class AccountForms : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account view and popup own their forms")
    Q_PROPERTY(FormField *username MEMBER m_username CONSTANT)
    Q_PROPERTY(FormField *password MEMBER m_password CONSTANT)
    Q_PROPERTY(FormField *remember MEMBER m_remember CONSTANT)
    Q_PROPERTY(FormField *firstName MEMBER m_firstName CONSTANT)
    Q_PROPERTY(FormField *lastName MEMBER m_lastName CONSTANT)
    Q_PROPERTY(FormField *email MEMBER m_email CONSTANT)
    Q_PROPERTY(FormField *newPassword MEMBER m_newPassword CONSTANT)
    Q_PROPERTY(FormField *confirmation MEMBER m_confirmation CONSTANT)
    Q_PROPERTY(FormField *unit MEMBER m_unit CONSTANT)
    Q_PROPERTY(FormField *recoveryEmail MEMBER m_recoveryEmail CONSTANT)
    Q_PROPERTY(QStringList unitNames READ unitNames CONSTANT)
    Q_PROPERTY(QString whyAnAccount READ whyAnAccount CONSTANT)

public:
    struct Profile
    {
        QString name;
        QString lastname;
        QString email;
        QString password;
        QString confirmation;
        QString tempfmt;

        bool isComplete() const;
        bool hasLongPassword() const;
    };

    struct Check
    {
        bool holds;
        const char *title;
        const char *complaint;
    };

    AccountForms();

    static QStringList unitNames();
    static QString whyAnAccount();

    /// Shows the complaint of the first check that doesn't hold.
    static bool pass(std::initializer_list<Check> checks);
    static Check passwordsMatch(const Profile &profile, const char *title);
    static Check emailIsValid(const Profile &profile);

    /// Sends the login, and remembers it if the user asks. False, with a message, when a field is empty.
    bool logIn();
    /// Empties the password, and shows the login that is kept for the next start, if any, as it stands.
    void clearLogin();

    Profile profile() const;
    void showProfile(const CloudUser &user);
    void lowerCaseEmail();
    /// Sends the profile, as a new account or as a change to the present one.
    void saveProfile(bool update);
    void clearProfile();

    QString recoveryEmail() const { return m_recoveryEmail->text(); }
    void clearRecovery() { m_recoveryEmail->reset(); }
    /// Asks for the recovery mail behind a busy message, which ends with the outcome.
    void recoverPassword(const QString &busyText, const QString &failureText);
    void ignoreRecovery();

signals:
    void recoveryMailSent();

private:
    FormField *const m_username = new FormField(this);
    FormField *const m_password = new FormField(this);
    FormField *const m_remember = new FormField(this, false);
    FormField *const m_firstName = new FormField(this);
    FormField *const m_lastName = new FormField(this);
    FormField *const m_email = new FormField(this);
    FormField *const m_newPassword = new FormField(this);
    FormField *const m_confirmation = new FormField(this);
    FormField *const m_unit = new FormField(this, 0);
    FormField *const m_recoveryEmail = new FormField(this);
};
