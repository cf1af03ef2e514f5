#pragma once

#include <QList>
#include <QString>

#include <optional>

/// Binds a source endpoint and cluster to a destination.
struct BindingObject
{
    quint32 bindingID = 0;
    quint32 srcDeviceAddress = 0; ///< A binding table leaves it 0; fill it in before unbinding.
    QString srcDeviceIEEEAddress;
    quint32 srcEndPoint = 0;
    quint32 clusterID = 0;
    quint32 dstDeviceAddress = 0; ///< A short or group address; 0 when the table gives an IEEE address.
    QString dstDeviceIEEEAddress;
    quint32 dstEndPoint = 0;

    bool operator==(const BindingObject &) const = default;
};

/// A node's answer to a binding table request. A number that is missing or unreadable is none.
struct BindTable
{
    std::optional<quint32> Address;
    std::optional<quint32> BindCount; ///< Entries in the node's whole table.
    std::optional<quint32> StartIndex;
    std::optional<quint32> BindCountResponse; ///< Entries in this answer.
    QList<BindingObject> Bindings;

    bool operator==(const BindTable &) const = default;
};
