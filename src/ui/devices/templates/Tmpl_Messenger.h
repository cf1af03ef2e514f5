#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"
#include "ui/models/FormField.h"

struct MailMessage;

/// Edits the e-mail that an effect sends. It shows nothing in the other view states.
class Tmpl_Messenger : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(FormField *recipient MEMBER m_recipient CONSTANT)
    Q_PROPERTY(FormField *subject MEMBER m_subject CONSTANT)
    Q_PROPERTY(FormField *message MEMBER m_message CONSTANT)

public:
    Tmpl_Messenger();

protected:
    void updateState() override;
    /// Addresses a new effect to the gateway's recovery address. A stored one is shown as it is, even without
    /// a mail, since it is saved as it is until the user edits it.
    void onAdded() override;

private:
    std::optional<MailMessage> editedMail() const;
    void store();

    FormField *const m_recipient = new FormField(this);
    FormField *const m_subject = new FormField(this);
    FormField *const m_message = new FormField(this);
};
