/*
 * Adds just its title to the base list, which shows the custom components.
 */
#pragma once

#include "ui/devices/ComponentListView.h"

/// An EV charger's identity.
class Dev_EVCSView : public ComponentListView
{
    Q_OBJECT

public:
    explicit Dev_EVCSView(const DeviceViewData &data)
        : ComponentListView("EVCS", data)
    {}
};
