#include "ui/components/DeleteOverlay.h"

#include "ui/components/popups/MessagePopup.h"

void DeleteOverlay::showButton(bool dispatch)
{
    m_dispatchEvent = dispatch;
    m_shown = true;
    emit shownChanged();
}

void DeleteOverlay::reset()
{
    m_shown = false;
    emit shownChanged();
}

void DeleteOverlay::askToDelete()
{
    MessagePopup::confirm("Delete Item", "Are you sure you want to delete this item?", this, [this] {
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
