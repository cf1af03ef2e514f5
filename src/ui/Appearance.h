#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What the theme needs to know about the run.
class Appearance : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool animated MEMBER m_animated NOTIFY changed)

public:
    using QObject::QObject;

    void setAnimated(bool animated)
    {
        m_animated = animated;
        emit changed();
    }

signals:
    void changed();

private:
    bool m_animated = true;
};
