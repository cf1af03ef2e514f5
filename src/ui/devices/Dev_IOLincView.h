#pragma once

#include "shared/devices/Dev_IOLinc.h"
#include "ui/devices/ComponentListView.h"

/// The input and the relay of an I/O Linc.
class Dev_IOLincView : public ComponentListView
{
    Q_OBJECT

public:
    explicit Dev_IOLincView(const DeviceViewData &data)
        : ComponentListView("IO Linc", data)
    {}

protected:
    bool acceptsDevice() const override { return device<Dev_IOLinc>() != nullptr; }
};
