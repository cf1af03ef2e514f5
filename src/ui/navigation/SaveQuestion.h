#pragma once

#include "ui/components/popups/MessagePopup.h"

/// Asks whether to save before leaving. The popup is closed when either answer is called; Cancel calls
/// `stay`, as does the question's going away unanswered.
void askToSave(const QString &title, const QString &question, QObject *owner,
               const MessagePopupEvent::Handler &save, const MessagePopupEvent::Handler &discard,
               const MessagePopupEvent::Handler &stay = {});
