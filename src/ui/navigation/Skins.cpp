/*
 * Finds an object's QML file by class name and creates it inside a host item. A table from bare
 * file name to URL is built on first use; the lookup climbs from the object's own class through
 * its base classes and takes the first match.
 */
#include "ui/navigation/Skins.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickItem>

namespace {

// Paths below the module's folder, such as "views/HomeViewSkin.qml".
constexpr const char *SKIN_FILES[] = {
#include "SkinFiles.inc"
};

QHash<QString, QUrl> findSkins()
{
    QHash<QString, QUrl> skins;
    skins.reserve(std::size(SKIN_FILES));
    for (const char *file : SKIN_FILES) {
        const QString path(file);
        // "views/HomeViewSkin.qml" is entered as "HomeViewSkin.qml", so of two files with one name
        // in different folders the later replaces the earlier.
        skins.insert(path.section('/', -1), QUrl("qrc:/qt/qml/Vellune/" + path));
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
    // The initial property `parent` only places the item visually; this makes the host its owner
    // too.
    if (skin)
        skin->setParent(host);
    else
        qmlWarning(host, component.errors());
    return skin;
}
