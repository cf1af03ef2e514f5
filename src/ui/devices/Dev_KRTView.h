#pragma once

#include "shared/devices/Dev_KRT.h"
#include "ui/devices/ComponentListView.h"

/// A load controller's part in demand response events, and its calibration.
class Dev_KRTView : public ComponentListView
{
    Q_OBJECT

public:
    explicit Dev_KRTView(const DeviceViewData &data)
        : ComponentListView("Load controller", data)
    {}

protected:
    bool acceptsDevice() const override { return device<Dev_KRT>() != nullptr; }
};
