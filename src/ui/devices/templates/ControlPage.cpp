#include "ui/devices/templates/ControlPage.h"

#include "ui/navigation/View.h"

ControlPage::ControlPage(Tmpl_ComponentTemplate &control)
    : QObject(&control)
    , m_control(control)
{}

void ControlPage::enter()
{
    m_shown = true;
    entered();
}

void ControlPage::leave()
{
    endWait();
    m_shown = false;
    left();
}

void ControlPage::beginWait(const QString &text)
{
    if (!m_shown)
        return;
    m_wait.start([this] { failWait(BoundedWait::NO_ANSWER); });
    if (strip() && !text.isEmpty())
        strip()->showBusy(text);
}

void ControlPage::endWait()
{
    if (!isWaiting()) {
        if (strip())
            strip()->withdraw(BoundedWait::NO_ANSWER);
        return;
    }
    m_wait.finish();
    if (strip())
        strip()->hide();
}

void ControlPage::failWait(const QString &error)
{
    m_wait.finish();
    if (strip())
        strip()->showAlert(error);
    giveUp();
}

BusyNotificator *ControlPage::strip() const
{
    auto *view = qobject_cast<View *>(m_control.host());
    return view ? view->strip() : nullptr;
}
