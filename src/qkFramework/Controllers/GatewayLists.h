#pragma once

#include "qkFramework/BusinessObjects/Action.h"
#include "qkFramework/BusinessObjects/Area.h"
#include "qkFramework/BusinessObjects/Device.h"
#include "qkFramework/BusinessObjects/Log.h"
#include "qkFramework/BusinessObjects/zScene.h"

#include <QJsonObject>

/// What the gateway keeps, as last read. It outlives the `VelluneController`s, which fill it in turn.
/// A walk replaces a list only once it is complete, so no list holds a record that is just an id.
struct GatewayLists
{
    QList<Device> devices;
    QList<Device> controllers;
    QList<Area> areas;
    QList<zScene> scenes;
    QList<quint32> holidays;
    QList<Action> actions;
    QList<Log> log;
    QJsonObject logJson;
};
