#include "ui/navigation/Skins.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickItem>

namespace {

QHash<QString, QUrl> findSkins()
{
    QHash<QString, QUrl> skins;
    for (QDirIterator files(":/qt/qml/Vellune", QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        skins.insert(files.fileName(), QUrl("qrc" + path));
    }
    return skins;
}

QUrl skinOf(const QObject &subject)
{
    static const QHash<QString, QUrl> skins = findSkins();
    for (const QMetaObject *type = subject.metaObject(); type; type = type->superClass()) {
        if (const QUrl url = skins.value(type->className() + QString("Skin.qml")); !url.isEmpty())
            return url;
    }
    return {};
}

} // namespace

QQuickItem *createSkin(QObject *subject, const char *property, QQuickItem *host)
{
    const QUrl url = skinOf(*subject);
    if (url.isEmpty()) {
        qmlWarning(host) << subject->metaObject()->className() << " has no skin";
        return nullptr;
    }

    QQmlComponent component(qmlEngine(host), url);
    auto *skin = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
        {{property, QVariant::fromValue(subject)}, {"parent", QVariant::fromValue(host)}}));
    if (skin)
        skin->setParent(host);
    else
        qmlWarning(host, component.errors());
    return skin;
}
