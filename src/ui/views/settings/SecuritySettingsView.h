#pragma once

#include "ui/components/popups/MessagePopup.h"
#include "ui/models/FormField.h"
#include "ui/navigation/EditorView.h"
#include "ui/views/AwaitedAnswer.h"

struct ControllerInfo;

/// Changes the gateway's PIN, password and recovery address. Whoever opens it asks for the PIN first.
///
/// The gateway answers only the password. The other two count as saved once it reports the values sent.
class SecuritySettingsView : public EditorView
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

    /// What the user has typed. An address that the gateway has yet to report is no change of theirs.
    bool isChanged() const override;
    /// A gateway without a PIN or recovery address is secured before the page is left without changes.
    void back() override;
    void save() override;

protected:
    void opened() override;
    void saveWhenLeaving() override;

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
    bool checkPinIsSet() const;
    bool validate_security_fields() const;
    /// Tells the user what can't be saved as it is.
    bool checkSavable() const;
    void saveSettings();

    void onInfo(const ControllerInfo &info);
    void onPinReported();
    void onEmailReported();
    void showMissingData() const;
    void onPasswordAnswered(bool accepted);
    void endSave(const QString &title, const QString &text);
    void onSilence();
    /// From when the reports that confirm the PIN and the address are read again.
    void watchReReads();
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
    BoundedWait m_saveLimit;
    Timer m_completionTimer;
    /// A request of the save that got no answer may still be carried out: it is no failure.
    AwaitedAnswer m_silence;
    /// Nor is a silence of the reads that would confirm what was sent.
    Timer m_reReads;
    QObject m_reReadWatch; ///< Owns the subscription to the silences of those reads.
    QObject m_reReadAgain; ///< Owns the wait to read them again once the gateway answers.
};
