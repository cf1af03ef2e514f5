#pragma once

#include "qkFramework/BusinessObjects/Types.h"

/// A condition of a wizard. Its codes are plain numbers, so that any value a gateway holds survives an
/// edit.
struct Condition
{
    enum Type : quint32 { TIME = 0, DEVICE_STATE = 1 };
    enum Logic : quint32 { AND = 0, OR = 1 };
    enum Operator : quint32 { EQUAL = 0, GREATER = 2, LESS = 3, BIT_MASK = 6 };

    int conditionID = 0;
    quint32 conditionOrder = 0; ///< Given by the gateway; 0 is the first, which has no logic.
    quint32 conditionType = TIME;
    quint32 conditionLogic = AND;
    QString conditionName;
    quint32 deviceAddress = 0;
    quint32 endPoint = 0;
    quint32 clusterID = 0;
    quint32 attributeID = 0;
    Bytes attributesValue;
    quint32 attributesType = 0;   ///< The time type, 0 to 12.
    quint32 conditionDaysSet = 0; ///< 0 odd days, 1 even days, 2 the weekdays of `conditionDays`.
    quint32 startTime = 0;        ///< Seconds since 1970.
    quint32 offsetTime = 0;       ///< Seconds.
    quint32 conditionDays = 0;    ///< Monday 1 to Sunday 64.
    bool active = false;
    quint32 operator_ = EQUAL;

    quint32 atTime() const { return attributesType; }

    bool operator==(const Condition &) const = default;
};
