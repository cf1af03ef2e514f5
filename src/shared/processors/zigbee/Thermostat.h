#pragma once

#include "shared/processors/Zcl.h"

/// The ZigBee Thermostat cluster. The gateway stores the rules of other thermostats in its terms too.
namespace thermostat {

constexpr zcl::Attribute LOCAL_TEMPERATURE{0x0000, zcl::INT16};
constexpr zcl::Attribute COOLING_SET_POINT{0x0011, zcl::INT16};
constexpr zcl::Attribute HEATING_SET_POINT{0x0012, zcl::INT16};
constexpr zcl::Attribute SYSTEM_MODE{0x001C, zcl::ENUM8};

constexpr quint8 MODE_OFF = 0;
constexpr quint8 MODE_COOL = 3;
constexpr quint8 MODE_HEAT = 4;

/// What mode conditions have where their type belongs: 30, not 0x30. Stored rules rely on it.
constexpr quint8 MODE_CONDITION_TYPE = 30;

/// The one read whose reply serves all the components of a thermostat.
inline Command readAll()
{
    return zcl::read({LOCAL_TEMPERATURE.id, SYSTEM_MODE.id, COOLING_SET_POINT.id, HEATING_SET_POINT.id});
}

} // namespace thermostat
