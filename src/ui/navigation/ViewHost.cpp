#include "ui/navigation/ViewHost.h"

#include "ui/navigation/Skins.h"

ViewHost::ViewHost(QQuickItem *parent)
    : QQuickItem(parent)
{
    setClip(true);
}

void ViewHost::setNavigator(Navigator *navigator)
{
    if (m_navigator == navigator)
        return;
    if (m_navigator)
        m_navigator->disconnect(this);
    m_navigator = navigator;
    if (navigator)
        connect(navigator, &Navigator::activeViewChanged, this, &ViewHost::showActiveView);
    showActiveView();
    emit navigatorChanged();
}

void ViewHost::componentComplete()
{
    QQuickItem::componentComplete();
    showActiveView();
}

void ViewHost::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    if (m_skin)
        m_skin->setSize(now.size());
}

void ViewHost::showActiveView()
{
    delete m_skin;
    if (!isComponentComplete() || !m_navigator || !m_navigator->activeView())
        return;
    m_skin = createSkin(m_navigator->activeView(), "view", this);
    if (m_skin)
        m_skin->setSize(size());
}
