/*
 * Gives SensorIndicator the label and icon for motion and for no motion.
 */
#pragma once

#include "ui/devices/templates/SensorIndicator.h"

class Tmpl_MotionSensor : public SensorIndicator
{
    Q_OBJECT

public:
    Tmpl_MotionSensor()
        : SensorIndicator({"Motion", "directions_run"}, {"No motion", "accessibility"})
    {}
};
