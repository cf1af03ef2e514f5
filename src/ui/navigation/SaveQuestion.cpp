/*
 * Puts a yes, no or cancel question in a popup and routes each outcome to a caller's handler.
 */
#include "ui/navigation/SaveQuestion.h"

void askToSave(const QString &title, const QString &question, QObject *owner,
               const MessagePopupEvent::Handler &save, const MessagePopupEvent::Handler &discard,
               const MessagePopupEvent::Handler &stay)
{
    // Closes first, so that a popup opened by `save` stays up.
    const auto yes = [save] {
        MessagePopup::close();
        save();
    };
    MessagePopup::show(title, question, MessagePopup::YES_NO_CANCEL_TYPE, owner,
                       {.onOK = yes, .onNo = discard, .onCancel = stay, .onDismissed = stay});
}
