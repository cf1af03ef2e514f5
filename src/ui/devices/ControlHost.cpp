#include "ui/devices/ControlHost.h"

#include "ui/navigation/Skins.h"

void ControlHost::setControl(Tmpl_ComponentTemplate *control)
{
    if (m_control == control)
        return;
    if (m_control)
        m_control->disconnect(this);
    m_control = control;
    if (isComponentComplete())
        showControl();
    emit controlChanged();
}

void ControlHost::componentComplete()
{
    QQuickItem::componentComplete();
    showControl();
}

void ControlHost::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    if (m_skin)
        m_skin->setSize(now.size());
}

void ControlHost::showControl()
{
    // The change may come from one of the old skin's own handlers.
    if (QQuickItem *old = std::exchange(m_skin, nullptr)) {
        old->setVisible(false);
        old->deleteLater();
    }
    if (m_control)
        m_skin = createSkin(m_control, "control", this);
    if (QQuickItem *skin = m_skin) {
        // The skin goes before its bindings can find the control gone.
        connect(m_control, &QObject::destroyed, skin, [skin] { delete skin; });
        connect(m_control, &Tmpl_ComponentTemplate::enabledChanged, this, &ControlHost::follow);
        connect(m_control, &Tmpl_ComponentTemplate::visibleChanged, this, &ControlHost::follow);
        connect(skin, &QQuickItem::implicitWidthChanged, this, &ControlHost::follow);
        connect(skin, &QQuickItem::implicitHeightChanged, this, &ControlHost::follow);
    }
    follow();
}

void ControlHost::follow()
{
    const bool shown = m_skin && m_control && m_control->isVisible();
    setVisible(shown);
    if (!shown) {
        setImplicitSize(0, 0);
        return;
    }
    m_skin->setEnabled(m_control->isEnabled());
    // A tap on a disabled control must not reach the row beneath it.
    setAcceptedMouseButtons(m_control->isEnabled() ? Qt::NoButton : Qt::LeftButton);
    setImplicitSize(m_skin->implicitWidth(), m_skin->implicitHeight());
    m_skin->setSize(size());
}
