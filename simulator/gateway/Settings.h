#pragma once

#include "platform/Digest.h"

#include <QList>
#include <QString>

#include <optional>

namespace sim {

constexpr QStringView DEFAULT_PASSWORD = u"vellune";

enum class BindTableForm { Json, Records };

/// A firmware image, as the firmware list names it.
struct FirmwareImage
{
    QString version;
    QString revision;
};

struct Firmware
{
    QString version = "1.14.3";
    QString type = "Vellune Gateway"; ///< When empty, the version reply ends after the version.
    QString revision = "7";
    std::optional<FirmwareImage> upgrade; ///< What "Sys_Upgrade" installs; it is refused when there is none.

    /// Item replies end with the arguments of their request. Early firmware leaves them out.
    bool repeatsArguments = true;
    BindTableForm bindTableForm = BindTableForm::Json;
};

struct LanSettings
{
    bool dhcp = true;
    QString address = "192.168.1.40";
    QString mask = "255.255.255.0";
    QString router = "192.168.1.1";
    QString dns1 = "192.168.1.1";
    QString dns2 = "192.168.1.2";
    quint32 port = 15000;
    QString tftp = "192.168.1.10";

    bool operator==(const LanSettings &) const = default;
};

struct Location
{
    /// As the app sends it, east positive. The gateway reports it with the opposite sign, as POSIX does.
    QString timeZone = "+00:00";
    QString city;
    QString latitude;
    QString longitude;

    bool operator==(const Location &) const = default;
};

struct DynamicDns
{
    bool enabled = false;
    QString user;
    QString password;
    QString period = "600";
    QString alias;

    bool operator==(const DynamicDns &) const = default;
};

struct MailSettings
{
    QString server;
    QString port = "25";
    QString user;
    QString password;

    bool operator==(const MailSettings &) const = default;
};

struct Radio
{
    bool started = true;
    quint8 channel = 15;
    quint16 panId = 0x1A62;
    quint64 extendedPanId = 0x00124B0001A2C3D4;
    QList<quint16> unusedControllers;
};

struct Settings
{
    QString gatewayId = "00A1B2C3D4E5";
    QString passwordDigest = sha1Text(DEFAULT_PASSWORD);
    QString temporaryPassword; ///< Mailed by a recovery; good until the password is set anew.
    QString pinDigest;
    QString recoveryMail;
    bool firstRun = false; ///< Ends when a recovery address is set.
    QString theme;
    qint64 clockSkew = 0; ///< Seconds that the gateway's clock is ahead.
    LanSettings lan;
    Location location;
    DynamicDns dynamicDns;
    MailSettings mail;
    Radio radio;
};

} // namespace sim
