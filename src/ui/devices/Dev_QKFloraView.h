/*
 * Reuses the irrigation pages unchanged and differs only in its title.
 */
#pragma once

#include "ui/devices/Dev_Pluvix16View.h"

class Dev_QKFloraView : public Dev_Pluvix16View
{
    Q_OBJECT

public:
    explicit Dev_QKFloraView(const DeviceViewData &data)
        : Dev_Pluvix16View(data, "QKFlora")
    {}
};
