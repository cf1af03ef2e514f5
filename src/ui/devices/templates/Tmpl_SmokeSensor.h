/*
 * Gives SensorIndicator its smoke label and icon, and the no-smoke label.
 */
#pragma once

#include "ui/devices/templates/SensorIndicator.h"

class Tmpl_SmokeSensor : public SensorIndicator
{
    Q_OBJECT

public:
    Tmpl_SmokeSensor()
        : SensorIndicator({"Smoke", "local_fire_department"}, {"No smoke"})
    {}
};
