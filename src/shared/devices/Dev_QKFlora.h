#pragma once

#include "shared/devices/Dev_Irrigation.h"

/// The Insteon irrigation controller.
class Dev_QKFlora : public Dev_Irrigation
{
public:
    using Dev_Irrigation::Dev_Irrigation;
};
