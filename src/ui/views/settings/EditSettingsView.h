#pragma once

#include "qkFramework/BusinessObjects/Connection.h"
#include "ui/models/FormField.h"
#include "ui/navigation/View.h"
#include "ui/views/settings/PasswordRecovery.h"

struct CommunicationStateChange;

/// Edits one saved connection, or a new one, connects to it, and leads to its gateway's settings pages.
/// The password leaves it only as a digest.
class EditSettingsView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(FormField *name MEMBER m_name CONSTANT)
    Q_PROPERTY(FormField *publicHost MEMBER m_publicHost CONSTANT)
    Q_PROPERTY(FormField *publicPort MEMBER m_publicPort CONSTANT)
    Q_PROPERTY(FormField *localHost MEMBER m_localHost CONSTANT)
    Q_PROPERTY(FormField *localPort MEMBER m_localPort CONSTANT)
    Q_PROPERTY(FormField *password MEMBER m_password CONSTANT)
    Q_PROPERTY(bool savable READ isSavable NOTIFY changed)
    Q_PROPERTY(bool isDefault READ isDefault NOTIFY changed)
    Q_PROPERTY(bool online READ isOnline NOTIFY changed)
    Q_PROPERTY(bool trying MEMBER m_trying NOTIFY changed)

public:
    /// What the view beneath gets back.
    struct Visit
    {
        bool disabled_server = false; ///< The user disconnected.
    };

    /// A record with the id 0 is a new connection. Any other is shown as it is stored now.
    explicit EditSettingsView(const Connection &connection = {});

    /// "My Gateway " and the number after the highest among these.
    static QString defaultName(const QList<Connection> &servers);

    int connectionId() const { return m_connection.ConnectionID; }
    /// The user has changed the form. What the app fills in for a new connection is no change.
    bool isChanged() const;
    /// A new connection is saved although nothing was changed in it.
    bool isSavable() const { return isNew() || isChanged(); }
    bool holdsChanges() const override { return !m_answering && isChanged(); }
    bool isDefault() const;
    /// The app is connected through this connection.
    bool isOnline() const;

    void back() override;
    /// True when the connection was stored, and the view is leaving.
    Q_INVOKABLE bool save();
    Q_INVOKABLE void toggleConnection();
    Q_INVOKABLE void recoverPassword();
    Q_INVOKABLE void openSecurity();
    Q_INVOKABLE void openLocation();
    Q_INVOKABLE void openNetwork();
    Q_INVOKABLE void openInfo();
    /// Opens the firmware image push. No control calls it.
    void ftp_server_image_clickHandler();

signals:
    void changed();

protected:
    void opened() override;
    /// Asks whether to save the changes. Yes saves and leaves, No leaves, and a dismissal stays.
    void depart() override;
    std::any createReturnObject() const override { return m_visit; }

private:
    enum class Cause { Save, Connect };

    bool isNew() const { return connectionId() == 0; }
    bool hasPassword() const { return !m_password->text().isEmpty() || !isNew(); }
    bool hasPublicPort() const;
    QString digest() const;
    Connection record() const;

    void fillForm();
    bool checkEntries() const;
    void noteUserAddress();
    bool store(Cause cause);
    void leaveAfterSave(Cause cause);
    void saveAndLeave();
    void connectToGateway();
    void disconnectFromGateway();
    void startTrial();
    void onLinkChange(const CommunicationStateChange &change);
    void onTrialState(const CommunicationStateChange &change);

    Connection m_connection;
    /// What Connect and Disconnect have made of the stored default flag.
    std::optional<bool> m_default;
    Visit m_visit;

    FormField *const m_name = new FormField(this);
    FormField *const m_publicHost = new FormField(this);
    FormField *const m_publicPort = new FormField(this);
    FormField *const m_localHost = new FormField(this);
    FormField *const m_localPort = new FormField(this);
    FormField *const m_password = new FormField(this);

    bool m_answering = false; ///< During an answer, whose own navigation asks nothing again.
    bool m_tried = false;
    bool m_trying = false;
    bool m_trialFailedOnce = false;
    bool m_lastTrialPublic = false;
    bool m_reachable = false;
    Timer m_retry;
    PasswordRecovery m_recovery;
};
