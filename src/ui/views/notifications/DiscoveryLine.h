#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The line along the window's foot that tells, on every screen, that the network is open for new devices:
/// how long it stays open, and which devices have joined meanwhile.
class DiscoveryLine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns the line")
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    DiscoveryLine();

    bool isShown() const;
    QString text() const;

signals:
    void changed();

private:
    void onComplete();
    void onJoined(const QString &notice);

    QStringList m_joined;
};
