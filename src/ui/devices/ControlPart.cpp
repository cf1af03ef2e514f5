#include "ui/devices/ControlPart.h"

#include <QQmlInfo>

ControlPart::ControlPart(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Layouts leave it no room then.
    setVisible(false);
}

void ControlPart::setShown(bool shown)
{
    if (std::exchange(m_shown, shown) == shown)
        return;
    if (isComponentComplete())
        rebuild();
    emit shownChanged();
}

void ControlPart::componentComplete()
{
    QQuickItem::componentComplete();
    rebuild();
}

void ControlPart::rebuild()
{
    // The change may come from one of the old item's own handlers.
    if (QQuickItem *old = std::exchange(m_item, nullptr)) {
        old->setVisible(false);
        old->deleteLater();
    }
    if (!m_shown || !m_content)
        return;
    m_item = qobject_cast<QQuickItem *>(m_content->createWithInitialProperties(
        {{"parent", QVariant::fromValue(parentItem())}}, m_content->creationContext()));
    if (m_item)
        m_item->setParent(this);
    else
        qmlWarning(this, m_content->errors());
}
