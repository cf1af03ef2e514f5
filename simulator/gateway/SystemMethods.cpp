/*
 * Answers the requests that concern the gateway itself: login and passwords, version and upgrades,
 * radio, log, clock and stored settings. systemMethods pairs each request name with a handler and
 * the kinds of argument it takes. A handler reads its arguments from the Call one after another,
 * works on call.gateway and returns a Reply. Handlers meet through the gateway's state: what a
 * setter stores there, a later getter or login reads.
 */
#include "simulator/Gateway.h"
#include "simulator/devices/zigbee/ZigBeeDevice.h"
#include "simulator/gateway/Link.h"
#include "simulator/gateway/LogFormats.h"
#include "simulator/gateway/Method.h"

#include <QRegularExpression>
#include <QUrl>

namespace sim {
namespace {

// The first two are bits that a successful login combines, so both can be reported at once.
// WRONG_PASSWORD is the code of a refusal and is not combined with them.
constexpr int MUST_CHANGE_PASSWORD = 1;
constexpr int FIRST_RUN = 2;
constexpr int WRONG_PASSWORD = 4;

constexpr quint8 SOFT_RESET = 0;
constexpr quint8 HARD_RESET = 2;
constexpr quint8 MAC_FLAGS = 0x8F;
constexpr quint8 SERVICES = 0x1F;
// Added to SERVICES while the radio is started: 0x1F | 0x80 gives 0x9F.
constexpr quint8 NETWORK_STARTED = 0x80;
constexpr quint8 RADIO_VERSION = 0x2B;

constexpr std::chrono::seconds DAY = 24h;
// Both count from local midnight: 6:42 is 24120 seconds and 18:27 is 66420. getTimeVariables adds
// them to the midnight it works out.
constexpr std::chrono::seconds SUNRISE = 6h + 42min;
constexpr std::chrono::seconds SUNSET = 18h + 27min;

// The argument is a digest already, so it is compared with the stored one as it is; the temporary
// password is kept as text and hashed here first. The link's flag follows the outcome either way,
// so a failed attempt on a logged-in link logs it out.
Reply authenticate(Call &call)
{
    const Settings &settings = call.gateway.settings;
    const QString digest = call.text();
    // Without the emptiness check, the digest of an empty text would be accepted while no
    // temporary password is set.
    const bool temporary =
        !settings.temporaryPassword.isEmpty() && digest == sha1Text(settings.temporaryPassword);
    call.link.authenticated = temporary || digest == settings.passwordDigest;
    if (!call.link.authenticated)
        return Reply::refused(WRONG_PASSWORD);
    // The temporary password during a first run gives 1 | 2 = 3; an ordinary login gives 0.
    return {wireTexts((temporary ? MUST_CHANGE_PASSWORD : 0) | (settings.firstRun ? FIRST_RUN : 0))};
}

// The text is stored unchanged, so it has to be the digest that authenticate will compare with.
Reply setPassword(Call &call)
{
    call.gateway.settings.passwordDigest = call.text();
    call.gateway.settings.temporaryPassword.clear();
    return Reply::ok();
}

Reply recoverPassword(Call &call)
{
    return Reply::okIf(call.gateway.recoverPassword());
}

Reply setRecoveryMail(Call &call)
{
    call.gateway.settings.recoveryMail = call.text();
    // Takes the FIRST_RUN bit out of later login replies.
    call.gateway.settings.firstRun = false;
    return Reply::ok();
}

// The member pointer is a template parameter, so each setting gets a function of its own with the
// plain handler signature that the table takes.
template<QString Settings::*Field>
Reply getText(Call &call)
{
    return Reply::ok(call.gateway.settings.*Field);
}

template<QString Settings::*Field>
Reply setText(Call &call)
{
    call.gateway.settings.*Field = call.text();
    return Reply::ok();
}

Reply getVersion(Call &call)
{
    const Firmware &firmware = call.gateway.firmware;
    return firmware.type.isEmpty() ? Reply::ok(firmware.version)
                                   : Reply::ok(firmware.version, firmware.type, firmware.revision);
}

Reply getControllers(Call &call)
{
    QList<quint16> addresses;
    for (const Device *device : call.gateway.devices()) {
        if (device->role() == Role::Coordinator)
            addresses.append(device->node.address);
    }
    return Reply::ok(addresses);
}

// The one list that is written in decimal.
Reply getUnusedControllers(Call &call)
{
    // Converted to text here because QString::number writes base 10: 0x1A62 goes out as 6754.
    QStringList addresses;
    for (const quint16 address : call.gateway.settings.radio.unusedControllers)
        addresses.append(QString::number(address));
    return Reply::ok(addresses);
}

Reply ping(Call &call)
{
    const bool started = call.gateway.settings.radio.started;
    return Reply::ok(MAC_FLAGS, SERVICES | (started ? NETWORK_STARTED : 0), RADIO_VERSION);
}

// Kinds other than 0 and 2 are refused before anything changes. The reply is that of ping, built
// after the reset, so it reports the radio's state as the reset left it.
Reply reset(Call &call)
{
    const quint8 kind = call.byte();
    if (kind != SOFT_RESET && kind != HARD_RESET)
        return Reply::refused();
    call.gateway.permitJoining(0s);
    // All coordinators share one radio here, so clearing any of them clears the whole home.
    if (kind == HARD_RESET) {
        call.gateway.settings.radio.started = false;
        call.gateway.factoryReset();
    }
    return ping(call);
}

// Reads the coordinator's address off the front of the arguments, so the wrapped handler finds its
// own arguments next. The address is checked but not passed on: the handler acts on the one shared
// radio whichever coordinator was named.
template<Reply (*Handler)(Call &)>
Reply onCoordinator(Call &call)
{
    return call.gateway.hasCoordinator(call.word()) ? Handler(call) : Reply::refused();
}

Reply acknowledge(Call &)
{
    return Reply::ok();
}

// Nothing is downloaded: an address that ends in "<version>/<model>.ota" says what the image is.
Reply loadDeviceImage(Call &call)
{
    const QUrl address(call.text());
    if (address.host().isEmpty())
        return Reply::refused();

    // A path "/images/0x0021/Lamp.ota" gives the model "Lamp" and, from the part before the file
    // name, version 33.
    const QString model = address.fileName().remove(".ota");
    // Base 0 lets the prefix decide, so "0x21" and "33" are the same version. Text that is no
    // number, or one above 65535, gives 0.
    const quint16 version = address.path().section('/', -2, -2).toUShort(nullptr, 0);
    // This runs after the handler has returned, so it copies the model and version and keeps no
    // reference to the call. The devices are looked up only then, which leaves out those removed
    // in the meantime.
    callLater(Gateway::UPGRADE_TIME, &call.gateway, [&gateway = call.gateway, model, version] {
        for (Device *device : gateway.devices()) {
            if (auto *radio = dynamic_cast<ZigBeeDevice *>(device); radio && radio->node.model == model)
                radio->installFirmware(version);
        }
    });
    return Reply::ok();
}

Reply upgrade(Call &call)
{
    return Reply::okIf(call.gateway.upgrade());
}

Reply reboot(Call &call)
{
    call.gateway.reboot();
    return Reply::ok();
}

Reply factoryReset(Call &call)
{
    call.gateway.factoryReset();
    return Reply::ok();
}

Reply getTextLog(Call &call)
{
    return Reply::ok(textLog(call.gateway.home.log.all()));
}

Reply getJsonLog(Call &call)
{
    // Read in a statement of its own: C++ does not fix the order in which function arguments are
    // evaluated, so two reads in one call could swap start and count.
    const quint32 start = call.number();
    return Reply::ok(jsonLog(call.gateway.home.log.all(), start, call.number()));
}

// Ids without a record are skipped, and the reply is still ok.
Reply markLogRead(Call &call)
{
    for (const quint16 id : call.words()) {
        if (LogRecord *record = call.gateway.home.log.find(id))
            record->read = true;
    }
    return Reply::ok();
}

/// How far local time is ahead of UTC, from a zone such as "-05:00", "+0530" or "GMT-5".
std::chrono::seconds utcOffset(const QString &zone)
{
    // Anchored at the end only, so a name before the sign is ignored. "+530" works too: the hours
    // give back a digit and the groups become 5 and 30.
    static const QRegularExpression pattern(R"(([+-])(\d\d?):?(\d\d)?$)");
    const QRegularExpressionMatch match = pattern.match(zone);
    // A group that is missing converts to 0, so "GMT-5" is minus five hours sharp, and a zone
    // without any offset counts as UTC.
    const auto offset = 1h * match.captured(2).toInt() + 1min * match.captured(3).toInt();
    return match.captured(1) == "-" ? -offset : offset;
}

// Changes one character at most: the first minus or, when there is none, the first plus. "GMT-5"
// becomes "GMT+5".
QString withOppositeSign(QString zone)
{
    if (const qsizetype minus = zone.indexOf('-'); minus >= 0)
        zone[minus] = '+';
    else if (const qsizetype plus = zone.indexOf('+'); plus >= 0)
        zone[plus] = '-';
    return zone;
}

Reply getLocation(Call &call)
{
    const Location &location = call.gateway.settings.location;
    const std::chrono::seconds offset = utcOffset(location.timeZone);
    // QTime holds no negative times, so the size is formatted alone and the reversed sign put in
    // front: "GMT-5" is -18000 seconds and gives "+05:00".
    const QString offsetText =
        (offset > 0s ? '-' : '+') + QTime(0, 0).addSecs(int(std::abs(offset.count()))).toString("HH:mm");
    return Reply::ok(withOppositeSign(location.timeZone), offsetText, location.city, location.latitude,
                     location.longitude);
}

Reply setLocation(Call &call)
{
    // Unlike function arguments, a braced list is evaluated from left to right, so the reads fill
    // the members in declaration order. Reordering the members of Location would change the
    // protocol.
    call.gateway.settings.location = {call.text(), call.text(), call.text(), call.text()};
    return Reply::ok();
}

Reply getTime(Call &call)
{
    return Reply::ok(call.gateway.time());
}

// The time is kept as a difference from the clock, so it goes on running. Setting 1000 when the
// clock reads 900 stores 100; an earlier time stores a negative skew.
Reply setTime(Call &call)
{
    call.gateway.settings.clockSkew = call.number() - Clock::now().toSecsSinceEpoch();
    return Reply::ok();
}

Reply getTimeVariables(Call &call)
{
    const std::chrono::seconds now(call.gateway.time());
    // The zone's offset is added only to find how much of the local day has passed. With now =
    // 100000 at "+01:00", 103600 % 86400 = 17200, so local midnight was at 82800, which is 23:00
    // UTC.
    const auto midnight = now - (now + utcOffset(call.gateway.settings.location.timeZone)) % DAY;
    return Reply::ok(now.count(), (midnight + SUNRISE).count(), (midnight + SUNSET).count());
}

// The fields go out in the order in which setDynamicDns reads them; the mail and LAN pairs below
// keep the same rule.
Reply getDynamicDns(Call &call)
{
    const DynamicDns &dns = call.gateway.settings.dynamicDns;
    return Reply::ok(dns.enabled, dns.user, dns.password, dns.period, dns.alias);
}

Reply setDynamicDns(Call &call)
{
    call.gateway.settings.dynamicDns = {call.flag(), call.text(), call.text(), call.text(), call.text()};
    return Reply::ok();
}

Reply getMail(Call &call)
{
    const MailSettings &mail = call.gateway.settings.mail;
    return Reply::ok(mail.server, mail.port, mail.user, mail.password);
}

Reply setMail(Call &call)
{
    call.gateway.settings.mail = {call.text(), call.text(), call.text(), call.text()};
    return Reply::ok();
}

Reply getLan(Call &call)
{
    const LanSettings &lan = call.gateway.settings.lan;
    return Reply::ok(lan.dhcp, lan.address, lan.mask, lan.router, lan.dns1, lan.dns2, lan.port, lan.tftp);
}

Reply setLan(Call &call)
{
    // Gathered in a local first, so that a refusal leaves the stored settings untouched.
    const LanSettings lan{call.flag(), call.text(), call.text(),   call.text(),
                          call.text(), call.text(), call.number(), call.text()};
    // The port is held in 32 bits so that 70000 is seen and refused here, not cut down to 4464.
    if (lan.port == 0 || !std::in_range<quint16>(lan.port))
        return Reply::refused();
    call.gateway.settings.lan = lan;
    return Reply::ok();
}

} // namespace

// The kinds listed for a method have to match, in number and order, what its handler reads from
// the Call. For the wrapped "_Ext" methods the leading USHORT is the address that onCoordinator
// takes.
QList<Method> systemMethods()
{
    return {
        {"Sys_Authenticate", authenticate, {STRING}, Method::BeforeLogin},
        {"Sys_RecoverPwd", recoverPassword, EMPTY_ARGUMENTS, Method::BeforeLogin},
        {"Sys_GetRecoverMail", getText<&Settings::recoveryMail>, EMPTY_ARGUMENTS, Method::BeforeLogin},
        {"Sys_SetRecoverMail", setRecoveryMail, {STRING}},
        {"Sys_SetPassword", setPassword, {STRING}},
        {"Sys_GetPin", getText<&Settings::pinDigest>, NO_ARGUMENTS},
        {"Sys_SetPin", setText<&Settings::pinDigest>, {STRING}},
        {"Sys_GetTheme", getText<&Settings::theme>, NO_ARGUMENTS},
        {"Sys_SetTheme", setText<&Settings::theme>, {STRING}},

        {"Sys_GetFWVersion", getVersion, NO_ARGUMENTS},
        {"Sys_GetCtrlList", getControllers, NO_ARGUMENTS},
        {"Sys_GetUnusedCtrlList", getUnusedControllers, NO_ARGUMENTS},
        {"Sys_Ping", ping, NO_ARGUMENTS},
        {"Sys_Ping_Ext", onCoordinator<ping>, {USHORT}},
        {"Sys_Reset", reset, {UCHAR.withoutBase()}},
        {"Sys_Reset_Ext", onCoordinator<reset>, {USHORT, UCHAR.withoutBase()}},
        {"Sys_RAWMsg", acknowledge, {BYTES}},
        {"Sys_OTAUpgrade", acknowledge, EMPTY_ARGUMENTS},
        {"Sys_LoadOTAImageFromUrl", loadDeviceImage, {STRING}},
        {"Sys_Upgrade", upgrade, EMPTY_ARGUMENTS},
        {"Sys_Reboot", reboot, NO_ARGUMENTS},
        {"Sys_FactoryReset", factoryReset, NO_ARGUMENTS},

        {"Sys_GetLog", getTextLog, NO_ARGUMENTS},
        {"Sys_GetLogJson", getJsonLog, {UINT.withoutBase(), UINT.withoutBase()}},
        {"Sys_SetReadLogRecords", markLogRead, {USHORTS}},

        {"Sys_GetTime", getTime, NO_ARGUMENTS},
        {"Sys_SetTime", setTime, {UINT}},
        {"Sys_GetTimeVariables", getTimeVariables, NO_ARGUMENTS},
        {"Sys_GetTimeSettings", getLocation, NO_ARGUMENTS},
        {"Sys_SetTimeSettings", setLocation, {STRING, STRING, STRING, STRING}},
        {"Sys_GetDYNSettings", getDynamicDns, NO_ARGUMENTS},
        {"Sys_SetDYNSettings", setDynamicDns, {FLAG.withoutBase(), STRING, STRING, STRING, STRING}},
        {"Sys_GetMailSettings", getMail, NO_ARGUMENTS},
        {"Sys_SetMailSettings", setMail, {STRING, STRING, STRING, STRING}},
        {"Sys_GetNetworkSettings", getLan, NO_ARGUMENTS},
        {"Sys_SetNetworkSettings",
         setLan,
         {FLAG.withoutBase(), STRING, STRING, STRING, STRING, STRING, UINT, STRING}},
    };
}

} // namespace sim
