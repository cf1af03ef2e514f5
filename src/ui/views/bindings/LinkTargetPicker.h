#pragma once

#include "ui/views/bindings/Link.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The choice of a link's target: a device that serves the link's cluster, and one of its components.
class LinkTargetPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The bindings view owns its picker")
    Q_PROPERTY(QStringList deviceNames READ deviceNames NOTIFY changed)
    Q_PROPERTY(int deviceIndex MEMBER m_deviceIndex NOTIFY changed)
    Q_PROPERTY(QStringList componentNames READ componentNames NOTIFY changed)
    Q_PROPERTY(int componentIndex MEMBER m_componentIndex NOTIFY changed)

public:
    /// The name of the component that the link leads to; empty without a target.
    static QString componentName(const Link &link);

    /// Offers those of `devices` that fit, starting on the link's own target.
    void open(const Link &link, const QList<Device> &devices);
    /// Follows a new device list, and keeps the choice.
    void refill(const QList<Device> &devices);
    /// Gives the link the chosen target, if there is one.
    void applyTo(Link &link) const;

    QStringList deviceNames() const;
    QStringList componentNames() const;

    Q_INVOKABLE void chooseDevice(int index);
    Q_INVOKABLE void chooseComponent(int index);

signals:
    void changed();

private:
    struct Component
    {
        QString component_name;
        quint32 end_point = 0;
    };
    struct Candidate
    {
        Device device;
        QList<Component> components;
    };

    static QList<Component> componentsOf(const Device &device, quint32 cluster);

    quint32 m_cluster = 0;
    QList<Candidate> m_candidates;
    int m_deviceIndex = -1;
    int m_componentIndex = -1;
};
