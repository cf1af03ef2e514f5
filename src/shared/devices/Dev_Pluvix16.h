#pragma once

#include "shared/devices/Dev_Irrigation.h"

/// The ZigBee irrigation controller.
class Dev_Pluvix16 : public Dev_Irrigation
{
public:
    using Dev_Irrigation::Dev_Irrigation;
};
