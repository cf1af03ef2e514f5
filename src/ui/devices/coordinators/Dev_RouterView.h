/*
 * Titles the page "Gateway" and speaks of joining; router behaviour comes from the device's class,
 * not from here.
 */
#pragma once

#include "ui/devices/coordinators/Dev_CoordinatorView.h"

class Dev_RouterView : public Dev_CoordinatorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")

public:
    explicit Dev_RouterView(const DeviceViewData &data)
        : Dev_CoordinatorView(data, {"Gateway", "Join", "Not Joined"})
    {}
};
