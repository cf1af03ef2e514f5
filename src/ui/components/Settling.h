#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/// Lays `item` out now, with all that is in it. Texts, positioners and layouts work out their sizes only
/// when the window next lays out, but a list places a row by the height that the row has when it is made
/// or shown: one that changes its height afterwards moves every row below it, and the list builds rows
/// anew to fill the room.
void settleLayout(QQuickItem &item);

/// `settleLayout` for a delegate: `Component.onCompleted: Settling.layOut(root)`.
class Settling : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static void layOut(QQuickItem *item);
};
