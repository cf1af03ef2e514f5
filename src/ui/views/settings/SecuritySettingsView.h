#pragma once

#include "ui/components/popups/MessagePopup.h"
#include "ui/models/FormField.h"
#include "ui/navigation/View.h"
#include "ui/views/AwaitedAnswer.h"

struct ControllerInfo;

/// Changes the gateway's PIN, password and recovery address. Whoever opens it asks for the PIN first.
///
/// The gateway answers only the password. The other two count as saved once it reports the values sent.
class SecuritySettingsView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(FormField *pin MEMBER m_pin CONSTANT)
    Q_PROPERTY(FormField *pinConfirmation MEMBER m_pinConfirmation CONSTANT)
    Q_PROPERTY(FormField *password MEMBER m_password CONSTANT)
    Q_PROPERTY(FormField *passwordConfirmation MEMBER m_passwordConfirmation CONSTANT)
    Q_PROPERTY(FormField *email MEMBER m_email CONSTANT)

public:
    SecuritySettingsView();

    void back() override;
    Q_INVOKABLE void save();

protected:
    void opened() override;

private:
    /// What a save has sent and the gateway has yet to confirm.
    struct Unconfirmed
    {
        bool password = false;
        std::optional<QString> pinDigest;
        std::optional<QString> email;

        bool isEmpty() const { return !password && !pinDigest && !email; }
    };

    bool holdsPin() const;
    bool emailChanged() const { return !m_emailReported || m_email->isEdited(); }
    bool settingsChanged() const;
    bool checkPinIsSet() const;
    bool validate_security_fields() const;
    void askToSave(const QString &question, MessagePopup::Kind kind);
    void saveSettings();

    void onInfo(const ControllerInfo &info);
    void onPinReported();
    void onEmailReported();
    void showMissingData() const;
    void onPasswordAnswered(bool accepted);
    void onSilence();
    void showSaveError();
    void checkAfterSave();
    void complete();

    FormField *const m_pin = new FormField(this);
    FormField *const m_pinConfirmation = new FormField(this);
    FormField *const m_password = new FormField(this);
    FormField *const m_passwordConfirmation = new FormField(this);
    FormField *const m_email = new FormField(this);

    BoundedWait m_loading;
    bool m_pinReported = false;
    bool m_emailReported = false;
    QString m_missingData;

    /// None unless a save is under way.
    std::optional<Unconfirmed> m_unconfirmed;
    Timer m_errorTimer;
    Timer m_completionTimer;
    /// A request of the save that got no answer may still be carried out: it is no failure.
    AwaitedAnswer m_silence;
};
