#pragma once

#include <QString>

// What a gateway tells about itself. Where a text stands for a number, it holds decimal digits, or
// nothing when the gateway's number was unreadable.

struct FirmwareVersion
{
    QString version;
    QString type;
    QString revision;

    bool operator==(const FirmwareVersion &) const = default;
};

/// The answer to a ping or a reset: hexadecimal texts that start with "0x". All are empty when the
/// gateway answered with little more than a status.
struct PingInfo
{
    QString status;
    QString macflags;
    QString services;
    QString version;

    bool isEmpty() const { return status.isEmpty(); }
    bool networkStarted() const { return (services.toULongLong(nullptr, 16) & 0x80) != 0; }

    bool operator==(const PingInfo &) const = default;
};

struct NetworkSettings
{
    bool dhcp = false;
    QString ip;
    QString mask;
    QString gateway;
    QString dns1;
    QString dns2;
    QString port;
    QString tftp;

    bool operator==(const NetworkSettings &) const = default;
};

struct TimeZoneSettings
{
    QString timezone;
    QString offset; ///< Such as "-0500". The gateway derives it from the zone.
    QString city;
    QString latitude;
    QString longitude;

    bool operator==(const TimeZoneSettings &) const = default;
};

struct DynamicDnsSettings
{
    bool enabled = false;
    QString user;
    QString pwd;
    QString period;
    QString alias;

    bool operator==(const DynamicDnsSettings &) const = default;
};

struct MailSettings
{
    QString server;
    QString port;
    QString user;
    QString pwd;

    bool operator==(const MailSettings &) const = default;
};

/// Seconds since 1970.
struct TimeVars
{
    QString time;
    QString sunrise;
    QString sunset;

    bool operator==(const TimeVars &) const = default;
};

struct StartNetworkInfo
{
    QString channel; ///< "0" when the network did not start.
    QString panid;
    QString longpanid;

    bool operator==(const StartNetworkInfo &) const = default;
};

struct PermitJoinInfo
{
    QString duration; ///< Seconds for which the network stays open.

    bool operator==(const PermitJoinInfo &) const = default;
};

/// A message that the gateway wants shown to the user.
struct ServerMessage
{
    QString message;
    QString type;

    bool operator==(const ServerMessage &) const = default;
};
