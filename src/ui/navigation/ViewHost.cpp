#include "ui/navigation/ViewHost.h"

#include "ui/navigation/Skins.h"

namespace {

// A repeater leaves its delegates to be deleted later, when the view that they bind to would be gone.
void destroySkin(QQuickItem *skin)
{
    if (!skin)
        return;
    QList<QPointer<QQuickItem>> items{skin};
    for (qsizetype index = 0; index < items.size(); ++index) {
        for (QQuickItem *child : items[index]->childItems())
            items.append(child);
    }
    for (const QPointer<QQuickItem> &item : std::as_const(items))
        delete item;
}

} // namespace

ViewHost::ViewHost(QQuickItem *parent)
    : QQuickItem(parent)
{
    setClip(true);
}

ViewHost::~ViewHost()
{
    destroySkin(m_skin);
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
    destroySkin(m_skin);
    if (!isComponentComplete() || !m_navigator || !m_navigator->activeView())
        return;
    m_skin = createSkin(m_navigator->activeView(), "view", this);
    if (m_skin)
        m_skin->setSize(size());
}
