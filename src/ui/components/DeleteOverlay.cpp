/*
 * Shows and hides the buttons over a row, and signals what the user decided once the overlay is
 * hidden again.
 */
#include "ui/components/DeleteOverlay.h"

#include "ui/components/popups/MessagePopup.h"

void DeleteOverlay::showButton(bool dispatch)
{
    // Stays in force until the next showButton, as reset leaves it alone.
    m_dispatchEvent = dispatch;
    m_shown = true;
    emit shownChanged();
}

void DeleteOverlay::reset()
{
    m_shown = false;
    emit shownChanged();
}

QString DeleteOverlay::question() const
{
    // A name of blanks alone counts as none.
    const QString item = m_name.trimmed().isEmpty() ? QString("this item") : QString("“%1”").arg(m_name);
    return QString("Are you sure you want to delete %1?").arg(item);
}

void DeleteOverlay::askToDelete()
{
    MessagePopup::confirm("Delete Item", question(), this, [this] {
        reset();
        emit confirmed();
    });
}

void DeleteOverlay::cancel()
{
    reset();
    if (m_dispatchEvent)
        emit cancelled();
    else
        emit declined();
}
