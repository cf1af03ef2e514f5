/*
 * Supplies only a title; the base view accepts any device that isn't null.
 */
#pragma once

#include "ui/devices/ComponentListView.h"

/// A dimmer's settings.
class Dev_DimmerView : public ComponentListView
{
    Q_OBJECT

public:
    explicit Dev_DimmerView(const DeviceViewData &data)
        : ComponentListView("Configuration", data)
    {}
};
