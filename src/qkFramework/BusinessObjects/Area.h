#pragma once

#include "qkFramework/BusinessObjects/Types.h"

/// A named group of devices.
struct Area
{
    /// The app's own "All Devices" area, which the gateway never hears of.
    static constexpr int LOCAL_ID = -2;

    int areaID = 0;
    QString areaName;
    QString picName;
    QList<quint32> nodes;

    int deviceCount() const { return int(nodes.size()); }

    bool operator==(const Area &) const = default;
};
