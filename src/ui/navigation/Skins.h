#pragma once

class QObject;
class QQuickItem;

/// Makes the skin of `subject` as a child of `host`, handing it `subject` as its `property`. The skin is
/// the module's QML file `<class name>Skin.qml`, in any folder, of the class or its nearest base class
/// that has one. Null, with a warning, when there is none or it has errors.
QQuickItem *createSkin(QObject *subject, const char *property, QQuickItem *host);
