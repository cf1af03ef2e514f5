#include "ui/components/Naming.h"

#include <QtQml/qqml.h>

ItemName::ItemName(QQuickItem *item)
    : QObject(item)
    , m_item(item)
{
    connect(item, &QQuickItem::parentChanged, this, &ItemName::changed);
}

void ItemName::setPart(const QString &part)
{
    if (std::exchange(m_part, part) != part)
        emit changed();
}

void ItemName::setOwner(const QString &owner)
{
    if (std::exchange(m_owner, owner) == owner)
        return;
    // The names inside were made without it, or with the owner's old name.
    QList<QQuickItem *> inside = m_item->childItems();
    while (!inside.isEmpty()) {
        QQuickItem *item = inside.takeLast();
        if (auto *name = qobject_cast<ItemName *>(qmlAttachedPropertiesObject<Naming>(item, false)))
            emit name->changed();
        inside += item->childItems();
    }
    emit changed();
}

QString ItemName::name() const
{
    return Naming::join(Naming::ownerOf(m_item), m_part);
}

ItemName *Naming::qmlAttachedProperties(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    return item ? new ItemName(item) : nullptr;
}

namespace {

/// A popup lies in the window's overlay, but its controls are whose the item that it opens from is: a
/// page's menu names its entries by the page's bar.
const QQuickItem *itemAround(const QQuickItem *item)
{
    if (item->inherits("QQuickPopupItem") && item->parent()) {
        if (auto *opener = item->parent()->property("parent").value<QQuickItem *>())
            return opener;
    }
    return item->parentItem();
}

} // namespace

Naming::Owner Naming::ownerOf(const QQuickItem *item)
{
    for (const QQuickItem *around = itemAround(item); around; around = itemAround(around)) {
        if (const auto *owner = dynamic_cast<const NameOwner *>(around))
            return {owner->ownerName(), owner->ownerKind()};
        const auto *named = qobject_cast<ItemName *>(qmlAttachedPropertiesObject<Naming>(around, false));
        if (named && !named->owner().isEmpty())
            return {named->owner()};
    }
    return {};
}

QString Naming::join(const Owner &owner, const QString &part)
{
    const QString whose = owner.name.simplified();
    const QString what = part.simplified();
    const auto repeats = [&what](const QString &said) {
        return said.simplified().compare(what, Qt::CaseInsensitive) == 0;
    };
    if (what.isEmpty() || repeats(whose) || (!owner.kind.isEmpty() && repeats(owner.kind)))
        return whose;
    return whose.isEmpty() ? what : whose + ' ' + what;
}
