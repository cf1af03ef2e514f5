#pragma once

#include "ui/devices/templates/SensorIndicator.h"

class Tmpl_EmergencyPanic : public SensorIndicator
{
    Q_OBJECT

public:
    Tmpl_EmergencyPanic()
        : SensorIndicator({"Panic", "crisis_alert"}, {"No alarm"})
    {}
};
