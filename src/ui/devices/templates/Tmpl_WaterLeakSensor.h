/*
 * Gives SensorIndicator its leak label and icon, and the dry label.
 */
#pragma once

#include "ui/devices/templates/SensorIndicator.h"

class Tmpl_WaterLeakSensor : public SensorIndicator
{
    Q_OBJECT

public:
    Tmpl_WaterLeakSensor()
        : SensorIndicator({"Leak", "water_drop"}, {"Dry"})
    {}
};
