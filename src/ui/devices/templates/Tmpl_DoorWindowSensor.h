#pragma once

#include "ui/devices/templates/SensorIndicator.h"

class Tmpl_DoorWindowSensor : public SensorIndicator
{
    Q_OBJECT

public:
    Tmpl_DoorWindowSensor()
        : SensorIndicator({"Open", "meeting_room"}, {"Closed", "door_front"})
    {}
};
