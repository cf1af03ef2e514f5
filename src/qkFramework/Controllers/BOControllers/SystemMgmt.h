#pragma once

#include "qkFramework/BusinessObjects/GatewayInfo.h"
#include "qkFramework/BusinessObjects/Log.h"
#include "qkFramework/Communications/Reply.h"

/// The requests and replies of the gateway object "ZBP_System".
namespace SystemMgmt {

enum class ResetKind { Soft = 0, Hard = 2 };

QString Authenticate(const QString &passwordDigest, const std::optional<QString> &gatewayId = std::nullopt);
QString RecoverPwd();
QString SetRecoverMail(const QString &address);
QString GetRecoverMail();
QString SysGetFWVersion();
QString SysGetCtrlList();
QString SysGetUnusedCtrlList();
QString SysGetOTA();
QString SysGetURLOTA(const QString &imageUrl);
QString SysGetUpgrade();
QString Sys_RAWMsg(const Bytes &frame);
QString SysGetTime();
QString SysSetTime(quint32 time);
QString SysPing();
QString SysPingExt(quint32 address);
QString SysReset(ResetKind kind);
QString SysResetExt(quint32 address, ResetKind kind);
QString SysReboot();
QString SysFactoryReset();
QString SysGetLog();
QString SysGetLogJSON(int start, int count);
QString SysReadLogRecords(const QList<int> &ids);
QString SysGetTimeSettings();
QString SysSetTimeSettings(const TimeZoneSettings &settings);
QString SysGetTimeVariables();
QString SysGetDYNSettings();
QString SysSetDYNSettings(const DynamicDnsSettings &settings);
QString SysGetMailSettings();
QString SysSetMailSettings(const MailSettings &settings);
QString SysGetNetworkSettings();
QString SysSetNetworkSettings(const NetworkSettings &settings);
QString SysGetTheme();
QString SysSetTheme(const QString &theme);
QString SysGetPin();
QString SysSetPin(const QString &pinDigest);
QString SysSetPassword(const QString &passwordDigest);

struct AuthenticationResult
{
    bool accepted = false;
    bool needsNewPassword = false;
    bool initialRun = false;

    bool operator==(const AuthenticationResult &) const = default;
};

AuthenticationResult getAuthenticationResponse(const Reply &reply);
/// The decimal status of a password recovery, factory reset or OTA request, or `UNREADABLE_STATUS`.
int getStatusCode(const Reply &reply);
/// The theme, the PIN digest or the recovery address.
QString getTextResponse(const Reply &reply);
FirmwareVersion getVersion(const Reply &reply);
PingInfo getPingResponse(const Reply &reply);
NetworkSettings getNwkDictionary(const Reply &reply);
TimeZoneSettings getTZDictionary(const Reply &reply);
DynamicDnsSettings getDYNDictionary(const Reply &reply);
MailSettings getMailDictionary(const Reply &reply);
TimeVars getTimeVarsDictionary(const Reply &reply);
QList<Log> getLogListRespose(const Reply &reply);
QList<quint32> getUnusedCtrlListResponse(const Reply &reply);
ServerMessage getServerMessage(const Reply &signal);

} // namespace SystemMgmt
