/*
 * Changes only the title of the coordinator page, since "Start" and "Stopped" are its default
 * words too.
 */
#pragma once

#include "ui/devices/coordinators/Dev_CoordinatorView.h"

class Dev_SECoordinatorView : public Dev_CoordinatorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")

public:
    explicit Dev_SECoordinatorView(const DeviceViewData &data)
        : Dev_CoordinatorView(data, {"SE Coordinator", "Start", "Stopped"})
    {}
};
