#include "ui/devices/templates/ControlPage.h"

#include "shared/extended/ExtendedDevice.h"
#include "ui/navigation/View.h"
#include "ui/views/AwaitedAnswer.h"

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
    // A wait that goes on for more is still about the change that it began with.
    if (!isWaiting())
        m_passedOn = false;
    component().unsubscribe(ComponentTemplate::CHANGE_PASSED_ON, this);
    component().subscribe(ComponentTemplate::CHANGE_PASSED_ON, this, [this] { m_passedOn = true; });
    device().unsubscribe(ExtendedDevice::FRAME_REFUSED, this);
    device().subscribe(ExtendedDevice::FRAME_REFUSED, this, [this](const ClusterObject &) {
        if (isWaiting())
            failWait(GATEWAY_REFUSED);
    });
    m_wait.startOnSending(
        {AwaitedAnswer::DEVICE_FRAME},
        [this] { failWait(m_passedOn ? DEVICE_SILENT : BoundedWait::NO_ANSWER); },
        [this] { failWait(BoundedWait::NOT_SENT); });
    if (strip() && !text.isEmpty())
        strip()->showBusy(text);
}

void ControlPage::beginCommand(const QString &text)
{
    beginWait(text);
    if (isWaiting())
        holdHost(true);
}

void ControlPage::endWait()
{
    holdHost(false);
    if (!isWaiting()) {
        if (strip()) {
            for (const char *silence : {BoundedWait::NO_ANSWER, DEVICE_SILENT})
                strip()->withdraw(silence);
        }
        return;
    }
    m_wait.finish();
    if (strip())
        strip()->hide();
}

void ControlPage::failWait(const QString &error)
{
    holdHost(false);
    m_wait.finish();
    if (strip())
        strip()->showAlert(error);
    giveUp();
}

View *ControlPage::host() const
{
    return qobject_cast<View *>(m_control.host());
}

BusyNotificator *ControlPage::strip() const
{
    View *view = host();
    return view ? view->strip() : nullptr;
}

void ControlPage::holdHost(bool held)
{
    if (held == bool(m_held))
        return;
    if (held) {
        m_held = host();
        if (m_held)
            m_held->holdForCommand(true);
    } else {
        std::exchange(m_held, nullptr)->holdForCommand(false);
    }
}
