#include "qkFramework/Controllers/BOControllers/SystemMgmt.h"

#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/PeerText.h"
#include "qkFramework/Communications/Request.h"
#include "qkFramework/Events/ObjectEvent.h"

namespace {

using Base = Request::Base;

constexpr auto OBJECT = "ZBP_System";

constexpr int CODE_NEW_PASSWORD = 1;
constexpr int CODE_INITIAL_RUN = 2;
constexpr int FIRST_REFUSING_CODE = 4;

QStringList csvTextToArray(QString line)
{
    return Reply::split(line.remove('"'), "^^");
}

// The gateway counts its local clock time as if it were UTC.
QDateTime logDate(const QString &seconds)
{
    const qint64 count = std::clamp<qint64>(leadingInteger(seconds).value_or(0), 0, 0xFFFFFFFF);
    return QDateTime::fromSecsSinceEpoch(count - Clock::now().offsetFromUtc());
}

} // namespace

QString SystemMgmt::RecoverPwd()
{
    return Request(OBJECT, "Sys_RecoverPwd").emptyArguments().text();
}

QString SystemMgmt::SetRecoverMail(const QString &address)
{
    return Request(OBJECT, "Sys_SetRecoverMail").string(address).text();
}

QString SystemMgmt::GetRecoverMail()
{
    return Request(OBJECT, "Sys_GetRecoverMail").emptyArguments().text();
}

QString SystemMgmt::SysGetFWVersion()
{
    return Request(OBJECT, "Sys_GetFWVersion").text();
}

QString SystemMgmt::SysGetCtrlList()
{
    return Request(OBJECT, "Sys_GetCtrlList").text();
}

QString SystemMgmt::SysGetUnusedCtrlList()
{
    return Request(OBJECT, "Sys_GetUnusedCtrlList").text();
}

QString SystemMgmt::SysGetOTA()
{
    return Request(OBJECT, "Sys_OTAUpgrade").emptyArguments().text();
}

QString SystemMgmt::SysGetURLOTA(const QString &imageUrl)
{
    return Request(OBJECT, "Sys_LoadOTAImageFromUrl").string(imageUrl).text();
}

QString SystemMgmt::SysGetUpgrade()
{
    return Request(OBJECT, "Sys_Upgrade").emptyArguments().text();
}

QString SystemMgmt::Sys_RAWMsg(const Bytes &frame)
{
    return Request(OBJECT, "Sys_RAWMsg").byteArray(frame).text();
}

QString SystemMgmt::SysGetTime()
{
    return Request(OBJECT, "Sys_GetTime").text();
}

QString SystemMgmt::SysSetTime(quint32 time)
{
    return Request(OBJECT, "Sys_SetTime").uint(time).text();
}

QString SystemMgmt::SysPing()
{
    return Request(OBJECT, "Sys_Ping").text();
}

QString SystemMgmt::SysPingExt(quint32 address)
{
    return Request(OBJECT, "Sys_Ping_Ext").ushort(address).text();
}

QString SystemMgmt::SysReset(ResetKind kind)
{
    return Request(OBJECT, "Sys_Reset").uchar(int(kind), Base::Omitted).text();
}

QString SystemMgmt::SysResetExt(quint32 address, ResetKind kind)
{
    return Request(OBJECT, "Sys_Reset_Ext").ushort(address).uchar(int(kind), Base::Omitted).text();
}

QString SystemMgmt::SysReboot()
{
    return Request(OBJECT, "Sys_Reboot").text();
}

QString SystemMgmt::SysFactoryReset()
{
    return Request(OBJECT, "Sys_FactoryReset").text();
}

QString SystemMgmt::SysGetLog()
{
    return Request(OBJECT, "Sys_GetLog").text();
}

QString SystemMgmt::SysGetLogJSON(int start, int count)
{
    return Request(OBJECT, "Sys_GetLogJson").uint(start, Base::Omitted).uint(count, Base::Omitted).text();
}

QString SystemMgmt::SysReadLogRecords(const QList<int> &ids)
{
    return Request(OBJECT, "Sys_SetReadLogRecords").ushortVector(ids).text();
}

QString SystemMgmt::SysGetTimeSettings()
{
    return Request(OBJECT, "Sys_GetTimeSettings").text();
}

QString SystemMgmt::SysSetTimeSettings(const TimeZoneSettings &settings)
{
    return Request(OBJECT, "Sys_SetTimeSettings")
        .string(settings.timezone)
        .string(settings.city)
        .string(settings.latitude)
        .string(settings.longitude)
        .text();
}

QString SystemMgmt::SysGetTimeVariables()
{
    return Request(OBJECT, "Sys_GetTimeVariables").text();
}

QString SystemMgmt::SysGetDYNSettings()
{
    return Request(OBJECT, "Sys_GetDYNSettings").text();
}

QString SystemMgmt::SysSetDYNSettings(const DynamicDnsSettings &settings)
{
    return Request(OBJECT, "Sys_SetDYNSettings")
        .uchar(settings.enabled, Base::Omitted)
        .string(settings.user)
        .string(settings.pwd)
        .string(settings.period)
        .string(settings.alias)
        .text();
}

QString SystemMgmt::SysGetMailSettings()
{
    return Request(OBJECT, "Sys_GetMailSettings").text();
}

QString SystemMgmt::SysSetMailSettings(const MailSettings &settings)
{
    return Request(OBJECT, "Sys_SetMailSettings")
        .string(settings.server)
        .string(settings.port)
        .string(settings.user)
        .string(settings.pwd)
        .text();
}

QString SystemMgmt::SysGetNetworkSettings()
{
    return Request(OBJECT, "Sys_GetNetworkSettings").text();
}

QString SystemMgmt::SysSetNetworkSettings(const NetworkSettings &settings)
{
    return Request(OBJECT, "Sys_SetNetworkSettings")
        .uchar(settings.dhcp, Base::Omitted)
        .string(settings.ip)
        .string(settings.mask)
        .string(settings.gateway)
        .string(settings.dns1)
        .string(settings.dns2)
        .uint(settings.port)
        .string(settings.tftp)
        .text();
}

QString SystemMgmt::SysGetTheme()
{
    return Request(OBJECT, "Sys_GetTheme").text();
}

QString SystemMgmt::SysSetTheme(const QString &theme)
{
    return Request(OBJECT, "Sys_SetTheme").string(theme).text();
}

QString SystemMgmt::SysGetPin()
{
    return Request(OBJECT, "Sys_GetPin").text();
}

QString SystemMgmt::SysSetPin(const QString &pinDigest)
{
    return Request(OBJECT, "Sys_SetPin").string(pinDigest).text();
}

QString SystemMgmt::SysSetPassword(const QString &passwordDigest)
{
    return Request(OBJECT, "Sys_SetPassword").string(passwordDigest).text();
}

QString SystemMgmt::Authenticate(const QString &passwordDigest, const std::optional<QString> &gatewayId)
{
    Request request(OBJECT, "Sys_Authenticate");
    request.string(passwordDigest);
    if (gatewayId)
        request.hid(*gatewayId);
    return request.text();
}

SystemMgmt::AuthenticationResult SystemMgmt::getAuthenticationResponse(const Reply &reply)
{
    const int code = reply.decimal(0).value_or(FIRST_REFUSING_CODE);
    if (code >= FIRST_REFUSING_CODE)
        return {};
    return {.accepted = true,
            .needsNewPassword = (code & CODE_NEW_PASSWORD) != 0,
            .initialRun = (code & CODE_INITIAL_RUN) != 0};
}

int SystemMgmt::getStatusCode(const Reply &reply)
{
    return reply.decimal(0).value_or(UNREADABLE_STATUS);
}

QString SystemMgmt::getTextResponse(const Reply &reply)
{
    return reply.text(1);
}

FirmwareVersion SystemMgmt::getVersion(const Reply &reply)
{
    return {.version = reply.text(1),
            .type = reply.textOr(2, "Vellune Gateway"),
            .revision = reply.textOr(3, "0")};
}

PingInfo SystemMgmt::getPingResponse(const Reply &reply)
{
    if (!reply.has(2))
        return {};
    return {.status = "0x" + reply.text(0),
            .macflags = "0x" + reply.text(1),
            .services = "0x" + reply.text(2),
            .version = "0x" + reply.text(3)};
}

NetworkSettings SystemMgmt::getNwkDictionary(const Reply &reply)
{
    return {.dhcp = reply.text(1) != "0",
            .ip = reply.text(2),
            .mask = reply.text(3),
            .gateway = reply.text(4),
            .dns1 = reply.text(5),
            .dns2 = reply.text(6),
            .port = reply.hexAsDecimalText(7),
            .tftp = reply.text(8)};
}

TimeZoneSettings SystemMgmt::getTZDictionary(const Reply &reply)
{
    return {.timezone = reply.text(1),
            .offset = reply.text(2),
            .city = reply.text(3),
            .latitude = reply.text(4),
            .longitude = reply.text(5)};
}

DynamicDnsSettings SystemMgmt::getDYNDictionary(const Reply &reply)
{
    return {.enabled = reply.flag(1),
            .user = reply.text(2),
            .pwd = reply.text(3),
            .period = reply.text(4),
            .alias = reply.text(5)};
}

MailSettings SystemMgmt::getMailDictionary(const Reply &reply)
{
    return {.server = reply.text(1), .port = reply.text(2), .user = reply.text(3), .pwd = reply.text(4)};
}

TimeVars SystemMgmt::getTimeVarsDictionary(const Reply &reply)
{
    return {.time = reply.hexAsDecimalText(1),
            .sunrise = reply.hexAsDecimalText(2),
            .sunset = reply.hexAsDecimalText(3)};
}

QList<Log> SystemMgmt::getLogListRespose(const Reply &reply)
{
    const QStringList lines = Reply::split(reply.text(1), "\n");
    const QStringList header = csvTextToArray(lines.value(0));
    const auto column = [&](const char *name) { return std::max<qsizetype>(header.indexOf(name), 0); };
    const qsizetype id = column("id");
    const qsizetype type = column("type");
    const qsizetype title = column("title");
    const qsizetype description = column("description");
    const qsizetype date = column("date");

    QList<Log> entries;
    for (const QString &line : lines) {
        const QStringList fields = csvTextToArray(line);
        if (line.isEmpty() || fields.value(id) == "id")
            continue;
        entries.append(Log{.id = int(leadingInteger(fields.value(id)).value_or(0)),
                           .type = int(leadingInteger(fields.value(type)).value_or(0)),
                           .title = peerText(fields.value(title)),
                           .description = peerText(fields.value(description)),
                           .date = logDate(fields.value(date))});
    }
    return entries;
}

QList<quint32> SystemMgmt::getUnusedCtrlListResponse(const Reply &reply)
{
    // Unlike the other lists, this one is decimal.
    QList<quint32> addresses;
    for (const QString &item : reply.list(1))
        addresses.append(quint32(leadingInteger(item).value_or(0)));
    return addresses;
}

ServerMessage SystemMgmt::getServerMessage(const Reply &signal)
{
    return {.message = signal.name(0), .type = signal.textOr(1, "none")};
}
