/*
 * Turns the calls on the gateway itself into requests and hands them to the channel, while the
 * link answers what concerns the connection. A call returns before the gateway has answered; the
 * reply goes to the handler routed for its method name, which raises an event or updates the
 * session. The session getters send nothing and tell what the latest replies and setters left
 * there. One ping takes its answer through a callback of its own.
 */
#include "qkFramework/Controllers/VelluneController.h"

#include "qkFramework/Controllers/BOControllers/SystemMgmt.h"
#include "qkFramework/Controllers/VelluneController_p.h"

using SystemMgmt::ResetKind;

VelluneController::VelluneController(GatewayLists &lists, const QString &host, int port,
                                     double communicationTime)
    : VelluneController(lists, host, port, communicationTime, Options())
{}

// `m_lists` has to be bound before `m_parts` is built, because the `Collaborators` constructor
// reads it from the controller. The order of the members in the class sees to that.
VelluneController::VelluneController(GatewayLists &lists, const QString &host, int port,
                                     double communicationTime, const Options &options)
    : m_lists(lists)
    , m_parts(std::make_unique<Collaborators>(*this, host, port, communicationTime, options.coordinators))
{
    // Empties the caller's lists in place, so the references that the collaborators have just
    // taken stay valid.
    if (options.clear)
        lists = {};
}

// Defined here because destroying `m_parts` needs the full `Collaborators` type, which the public
// header only declares.
VelluneController::~VelluneController() = default;

void VelluneController::Connect()
{
    m_parts->link.connect();
}

// Closes the link alone: session flags such as `OnceConnected()` keep their values.
void VelluneController::reset()
{
    m_parts->link.close();
}

void VelluneController::destroyVelluneController()
{
    m_parts->link.destroyGenericSocket();
}

bool VelluneController::connected() const
{
    return m_parts->link.connected();
}

void VelluneController::Authenticate(const QString &passwordDigest, const std::optional<QString> &gatewayId)
{
    m_parts->channel.send(SystemMgmt::Authenticate(passwordDigest, gatewayId));
}

bool VelluneController::isIdle() const
{
    return m_parts->link.isIdle();
}

QStringList VelluneController::queuedRequests() const
{
    return m_parts->link.queuedRequests();
}

QList<Urgency> VelluneController::queuedUrgencies() const
{
    return m_parts->link.queuedUrgencies();
}

std::optional<std::pair<QString, Urgency>> VelluneController::requestInFlight() const
{
    return m_parts->link.requestInFlight();
}

bool VelluneController::Authenticated() const
{
    return m_parts->session.authenticated;
}

// Stays true once a password was refused, even if a later authentication succeeds;
// `Authenticated()` follows the latest reply instead.
bool VelluneController::IncorrectPwd() const
{
    return m_parts->session.incorrectPwd;
}

bool VelluneController::OnceConnected() const
{
    return m_parts->session.onceConnected;
}

// Set by an authentication reply that asks for a new password, cleared by `SysSetPassword`.
bool VelluneController::PwdFlag() const
{
    return m_parts->session.pwdFlag;
}

bool VelluneController::InitialRun() const
{
    return m_parts->session.initialRun;
}

QString VelluneController::Pin() const
{
    return m_parts->session.pin;
}

QString VelluneController::RecoverMail() const
{
    return m_parts->session.recoverMail;
}

void VelluneController::getFWVersion()
{
    m_parts->channel.send(SystemMgmt::SysGetFWVersion(), Urgency::Own);
}

void VelluneController::Ping()
{
    m_parts->channel.send(SystemMgmt::SysPing(), Urgency::OwnUnshared);
}

void VelluneController::PingExt(quint32 address)
{
    m_parts->channel.send(SystemMgmt::SysPingExt(address), Urgency::OwnUnshared);
}

// Unlike the other pings, this one raises `PING_RESPONSE` from its own reader, so that `answered`
// can follow the event. A failed ping gives `answered` an empty optional and raises no
// `PING_RESPONSE`.
void VelluneController::Ping(quint32 address, std::function<void(const std::optional<PingInfo> &)> answered)
{
    GatewayChannel &channel = m_parts->channel;
    const auto read = [&channel, answered](const Reply &reply) {
        const PingInfo answer = SystemMgmt::getPingResponse(reply);
        // A handler of the event may destroy the controller, so `answered` is called only when
        // `raise` gives true.
        if (channel.raise(ObjectEvent::PING_RESPONSE, answer))
            answered(answer);
    };
    channel.fetch(address == 0 ? SystemMgmt::SysPing() : SystemMgmt::SysPingExt(address), Urgency::Own, read,
                  [answered] { answered(std::nullopt); });
}

void VelluneController::SoftReset()
{
    m_parts->channel.send(SystemMgmt::SysReset(ResetKind::Soft));
}

void VelluneController::HardReset()
{
    m_parts->channel.send(SystemMgmt::SysReset(ResetKind::Hard));
}

void VelluneController::SoftResetExt(quint32 address)
{
    m_parts->channel.send(SystemMgmt::SysResetExt(address, ResetKind::Soft));
}

void VelluneController::HardResetExt(quint32 address)
{
    m_parts->channel.send(SystemMgmt::SysResetExt(address, ResetKind::Hard));
}

void VelluneController::reboot()
{
    m_parts->channel.send(SystemMgmt::SysReboot());
}

// The kept lists are not emptied here but in `onFactoryReset`, once the gateway answers with
// status 0.
void VelluneController::FactoryReset()
{
    m_parts->channel.send(SystemMgmt::SysFactoryReset());
}

void VelluneController::GetNwkSettings()
{
    m_parts->channel.send(SystemMgmt::SysGetNetworkSettings(), Urgency::Own);
}

// Shares its event with `SetDYNSettings`: both replies arrive as `NWK_SETTINGS_INFO_SAVED` with
// the verdict alone, which does not tell which of the two was saved.
void VelluneController::SetNwkSettings(const NetworkSettings &settings)
{
    m_parts->channel.send(SystemMgmt::SysSetNetworkSettings(settings));
}

void VelluneController::GetTZSettings()
{
    m_parts->channel.send(SystemMgmt::SysGetTimeSettings(), Urgency::Own);
}

void VelluneController::SetTZSettings(const TimeZoneSettings &settings)
{
    m_parts->channel.send(SystemMgmt::SysSetTimeSettings(settings));
}

void VelluneController::GetDYNSettings()
{
    m_parts->channel.send(SystemMgmt::SysGetDYNSettings(), Urgency::Own);
}

void VelluneController::SetDYNSettings(const DynamicDnsSettings &settings)
{
    m_parts->channel.send(SystemMgmt::SysSetDYNSettings(settings));
}

void VelluneController::GetMailSettings()
{
    m_parts->channel.send(SystemMgmt::SysGetMailSettings(), Urgency::Own);
}

void VelluneController::SetMailSettings(const MailSettings &settings)
{
    m_parts->channel.send(SystemMgmt::SysSetMailSettings(settings));
}

void VelluneController::GetTimeVars()
{
    m_parts->channel.send(SystemMgmt::SysGetTimeVariables(), Urgency::Own);
}

void VelluneController::GetTheme()
{
    m_parts->channel.send(SystemMgmt::SysGetTheme(), Urgency::Own);
}

void VelluneController::SetTheme(const QString &theme)
{
    m_parts->channel.send(SystemMgmt::SysSetTheme(theme));
}

void VelluneController::RecoverPwd()
{
    m_parts->channel.send(SystemMgmt::RecoverPwd());
}

void VelluneController::GetPin()
{
    m_parts->channel.send(SystemMgmt::SysGetPin(), Urgency::Own);
}

void VelluneController::GetRecoverMail()
{
    m_parts->channel.send(SystemMgmt::GetRecoverMail(), Urgency::Own);
}

void VelluneController::GetLog()
{
    m_parts->channel.send(SystemMgmt::SysGetLog(), Urgency::Own);
}

// The reply replaces the kept JSON log. A log has to be read this way before `onLogSignal` can add
// new entries to it.
void VelluneController::GetLogJSON(int start, int count)
{
    m_parts->channel.send(SystemMgmt::SysGetLogJSON(start, count), Urgency::Own);
}

void VelluneController::readLogRecords(const QList<int> &ids)
{
    m_parts->channel.send(SystemMgmt::SysReadLogRecords(ids));
}

void VelluneController::getOTA()
{
    m_parts->channel.send(SystemMgmt::SysGetOTA());
}

void VelluneController::getURLOTA(const QString &imageUrl)
{
    m_parts->channel.send(SystemMgmt::SysGetURLOTA(imageUrl));
}

void VelluneController::doGatewayUpgrade()
{
    m_parts->channel.send(SystemMgmt::SysGetUpgrade());
}

void VelluneController::SysRAW_Msg(const Bytes &frame)
{
    m_parts->channel.send(SystemMgmt::Sys_RAWMsg(frame));
}

void VelluneController::SysGetCtrlList()
{
    m_parts->channel.send(SystemMgmt::SysGetCtrlList(), Urgency::Own);
}

void VelluneController::SysSetPassword(const QString &passwordDigest)
{
    // Cleared as soon as the password is sent off, before the gateway's verdict; an authentication
    // reply sets it again if a new password is still needed.
    m_parts->session.pwdFlag = false;
    m_parts->channel.send(SystemMgmt::SysSetPassword(passwordDigest));
}

void VelluneController::SetPin(const QString &pinDigest)
{
    // `Pin()` gives this digest at once; the reply to `GetPin` overwrites it with what the gateway
    // tells.
    m_parts->session.pin = pinDigest;
    m_parts->channel.send(SystemMgmt::SysSetPin(pinDigest));
}

void VelluneController::SetRecoverMail(const QString &address)
{
    // Cleared without waiting for the reply, so `InitialRun()` turns false at once.
    m_parts->session.initialRun = false;
    m_parts->channel.send(SystemMgmt::SetRecoverMail(address));
}
