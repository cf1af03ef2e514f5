/*
 * The three fields and the mail of the edited record mirror each other: an edit of one field
 * stores all three together, and updateState fills them from the record again. A mail with an
 * invalid recipient or subject is not stored, and the fields go back to the stored mail.
 */
#include "ui/devices/templates/Tmpl_Messenger.h"

#include "qkFramework/BusinessObjects/Types.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/processors/network/MessengerValueProcessor.h"
#include "ui/components/popups/MessagePopup.h"

Tmpl_Messenger::Tmpl_Messenger()
{
    for (const FormField *field : {m_recipient, m_subject, m_message})
        connect(field, &FormField::userEdited, this, &Tmpl_Messenger::store);
}

std::optional<MailMessage> Tmpl_Messenger::editedMail() const
{
    return held<MailMessage>(editedState().value_or(RecordState()).value);
}

void Tmpl_Messenger::updateState()
{
    const MailMessage mail = editedMail().value_or(MailMessage());
    m_recipient->reset(mail.to);
    m_subject->reset(mail.subject);
    m_message->reset(mail.message);
}

void Tmpl_Messenger::onAdded()
{
    const std::optional<Effect> &effect = InnerEffect();
    // Past this check there is a new effect without a mail, so the address can't overwrite
    // anything the user has entered.
    if (currentState() != EFFECT_STATE || !effect || effect->effectID != UNSAVED_ID || editedMail())
        return;
    const QString address = CommunicationsController::Instance().RecoverEmail().value_or(QString());
    // The recovery address may be the text "null", which counts as none here.
    if (!address.isEmpty() && address != u"null")
        storeEdited({.value = QVariant::fromValue(MailMessage{.to = address})});
}

void Tmpl_Messenger::store()
{
    const MailMessage mail{m_recipient->text(), m_subject->text(), m_message->text()};
    // Only the two headers are checked; the message may contain any text.
    if (MessengerValueProcessor::isValidHeader(mail.to)
        && MessengerValueProcessor::isValidHeader(mail.subject)) {
        storeEdited({.value = QVariant::fromValue(mail)});
        return;
    }
    update();
    MessagePopup::show("Invalid data",
                       "The recipient and the subject may not contain \"^\" or a line break.");
}
