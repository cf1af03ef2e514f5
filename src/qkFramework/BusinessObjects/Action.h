#pragma once

#include "qkFramework/BusinessObjects/Condition.h"
#include "qkFramework/BusinessObjects/Effect.h"

/// A wizard: one of the gateway's automation rules.
struct Action
{
    int actionID = 0;
    QString actionName; ///< Null until the wizard has been read; a name read is never null.
    QString actionPic;
    bool actionActive = false;
    bool actionHolidays = false;
    QList<Condition> conditionList;
    QList<Effect> effectList;

    bool operator==(const Action &) const = default;
};
