/*
 * Words the coordinator page for a PLM, whose network is joined: "Join Network", "Network Joined",
 * "Network Not Joined".
 */
#pragma once

#include "ui/devices/coordinators/Dev_CoordinatorView.h"

class Dev_PLMView : public Dev_CoordinatorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")

public:
    explicit Dev_PLMView(const DeviceViewData &data)
        : Dev_CoordinatorView(data, {"PLM", "Join", "Not Joined"})
    {}
};
