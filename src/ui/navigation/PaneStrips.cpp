/*
 * Marks a strip in the menu pane as echoed while it shows the same message as the content pane's
 * strip. A change of view runs follow, which drops the old connections and marks, collects the
 * strips now on display and listens to them. A change in one of those strips runs match, which
 * sets the marks anew.
 */
#include "ui/navigation/PaneStrips.h"

#include "ui/components/BusyNotificator.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/View.h"

PaneStrips::PaneStrips(Navigator &menu, Navigator &content)
    : m_menu(menu)
    , m_content(content)
{
    for (Navigator *pane : {&menu, &content})
        connect(pane, &Navigator::activeViewChanged, this, &PaneStrips::follow);
    follow();
}

void PaneStrips::follow()
{
    if (m_menuView)
        m_menuView->disconnect(this);
    // Has to run before the lists are filled again, or a strip going off display would keep its
    // mark and its connection.
    for (const QPointer<BusyNotificator> &strip : strips()) {
        if (strip) {
            strip->disconnect(this);
            strip->setEchoed(false);
        }
    }

    m_menuView = m_menu.activeView();
    m_menuStrips.clear();
    if (m_menuView) {
        connect(m_menuView, &View::embeddedViewChanged, this, &PaneStrips::follow);
        m_menuStrips.append(m_menuView->strip());
        if (View *inner = m_menuView->embeddedView())
            m_menuStrips.append(inner->strip());
    }
    View *content = m_content.activeView();
    m_contentStrip = content ? content->strip() : nullptr;
    for (const QPointer<BusyNotificator> &strip : strips()) {
        if (strip)
            connect(strip, &BusyNotificator::changed, this, &PaneStrips::match);
    }
    match();
}

QList<QPointer<BusyNotificator>> PaneStrips::strips() const
{
    return m_menuStrips + QList{m_contentStrip};
}

void PaneStrips::match()
{
    if (!m_contentStrip)
        return;
    const BusyNotificator &content = *m_contentStrip;
    for (const QPointer<BusyNotificator> &strip : std::as_const(m_menuStrips)) {
        // Both panes may lead to the same strip, which must not count as its own echo.
        if (strip && strip != m_contentStrip) {
            strip->setEchoed(content.isRaised() && !content.text().isEmpty()
                             && strip->text() == content.text() && strip->isBusy() == content.isBusy()
                             && strip->isAlert() == content.isAlert());
        }
    }
}
