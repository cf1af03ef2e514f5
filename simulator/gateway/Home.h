#pragma once

#include "simulator/Bytes.h"
#include "simulator/gateway/Table.h"

#include <QDateTime>

namespace sim {

struct Area
{
    quint16 id = 0;
    QString name;
    QString picture;
    QList<quint16> nodes;

    bool operator==(const Area &) const = default;
};

struct SceneController
{
    quint16 address = 0;
    quint8 endpoint = 1;
    quint16 cluster = 0;

    bool operator==(const SceneController &) const = default;
};

struct SceneResponder
{
    quint16 address = 0;
    quint8 endpoint = 1;
    Bytes state;

    bool operator==(const SceneResponder &) const = default;
};

struct Scene
{
    quint16 id = 0;
    QString name;
    QString picture;
    bool enabled = true;
    quint16 group = 0;
    quint8 number = 0;
    quint16 transitionTime = 0;
    QList<SceneController> controllers;
    QList<SceneResponder> responders;

    bool operator==(const Scene &) const = default;
};

/// The device address of a condition that only concerns the time.
constexpr quint16 NO_DEVICE = 0xFFFF;

/// What the app sends for a device, endpoint or cluster that the user hasn't chosen.
constexpr quint32 NOT_CHOSEN = 0xFFFFFFFF;

struct Condition
{
    quint16 id = 0;
    QString name;
    quint8 logic = 0;
    quint8 type = 0;
    quint32 address = NO_DEVICE;
    quint32 endpoint = 0;
    quint32 cluster = 0;
    quint16 attribute = 0;
    Bytes value;
    quint8 timeType = 0;
    quint32 startTime = 0;
    quint32 offsetTime = 0;
    quint8 daysSet = 2;
    quint8 days = 127;
    quint8 comparison = 0;
    bool active = true;

    bool operator==(const Condition &) const = default;
};

struct Effect
{
    quint16 id = 0;
    QString name;
    quint8 mode = 0;
    quint32 address = NO_DEVICE;
    quint32 endpoint = 1;
    quint32 cluster = 0;
    quint16 command = 0;
    Bytes arguments;
    quint32 delay = 0;
    bool active = true;

    bool operator==(const Effect &) const = default;
};

struct Wizard
{
    quint16 id = 0;
    QString name;
    bool holidays = false;
    bool active = true;
    QString picture;
    Table<Condition> conditions;
    Table<Effect> effects;

    bool operator==(const Wizard &) const = default;
};

struct Binding
{
    quint16 source = 0;
    quint8 sourceEndpoint = 1;
    quint16 cluster = 0;
    quint16 destination = 0;
    quint8 destinationEndpoint = 1;
    bool toGroup = false; ///< `destination` is a group address rather than a device's.

    bool operator==(const Binding &) const = default;
};

/// An entry of a Smart Energy coordinator's key table.
struct LinkKey
{
    quint16 coordinator = 0;
    QString ieee;
    QString key;

    bool operator==(const LinkKey &) const = default;
};

/// An attribute whose history the app has asked the gateway to keep.
struct HistorySource
{
    quint16 address = 0;
    quint8 endpoint = 1;
    quint16 cluster = 0;
    quint16 attribute = 0;

    bool operator==(const HistorySource &) const = default;
};

enum class Severity : quint8 { Emergency, Alert, Critical, Error, Warning, Notice, Info, Debug };

struct LogRecord
{
    quint16 id = 0;
    Severity severity = Severity::Info;
    QString title;
    QString description;
    QDateTime time;
    bool read = false;

    bool operator==(const LogRecord &) const = default;
};

/// What a gateway stores about its home, apart from the devices themselves.
struct Home
{
    Table<Area> areas;
    Table<Scene> scenes;
    Table<Wizard> wizards;
    QList<quint16> holidays;
    QList<Binding> bindings;
    QList<LinkKey> linkKeys;
    QList<HistorySource> histories;
    Table<LogRecord> log; ///< Oldest first.
};

} // namespace sim
