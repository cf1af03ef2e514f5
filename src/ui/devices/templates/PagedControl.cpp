#include "ui/devices/templates/PagedControl.h"

#include <utility>

void PagedControl::updateState()
{
    if (!m_page && isOnStage()) {
        m_page = pageFor(currentState());
        if (m_page)
            m_page->enter();
    }
    if (m_page)
        m_page->redraw();
}

void PagedControl::leavePage()
{
    ControlPage *page = std::exchange(m_page, nullptr);
    if (!page)
        return;
    page->leave();
    setEnabled(true);
}
