#pragma once

#include <QColor>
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

    /// How far the lighter colour stands out of the darker, from 1 to 21.
    static double contrast(const QColor &first, const QColor &second);
    /// `colour`, darkened as little as needed for text on `ground`: its hue stays, so that a colour that
    /// means something, like a heating set point's red, still reads as that.
    Q_INVOKABLE static QColor readableOn(const QColor &colour, const QColor &ground);

signals:
    void changed();

private:
    bool m_animated = true;
};
