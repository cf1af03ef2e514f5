#include "platform/Http.h"
#include "shared/controllers/CommunicationsCollaborators.h"
#include "shared/controllers/gateway/FirmwareCheck.h"

void CommunicationsController::pingController(quint32 address, bool heartbeat)
{
    if (gateway())
        m_parts->settings.ping(address, heartbeat);
}

void CommunicationsController::softReset(quint32 address)
{
    if (!gateway())
        return;
    m_parts->settings.reset(address, GatewaySettings::Reset::Soft);
    stopDeviceDiscovery(address, false);
}

void CommunicationsController::hardReset(quint32 address)
{
    if (!gateway())
        return;
    m_parts->settings.reset(address, GatewaySettings::Reset::Hard);
    forgetGatewayState();
}

void CommunicationsController::rebootController()
{
    if (gateway())
        gateway()->reboot();
}

void CommunicationsController::factoryReset()
{
    if (!gateway())
        return;
    gateway()->FactoryReset();
    forgetGatewayState();
}

void CommunicationsController::forgetGatewayState()
{
    m_parts->security.forget();
    CacheManager::Instance().clearAll();
}

void CommunicationsController::SysRawMsg(const Bytes &frame)
{
    if (gateway())
        gateway()->SysRAW_Msg(frame);
}

void CommunicationsController::getLog(int start, int count)
{
    if (!gateway())
        return;
    if (IsFeaturePresent("get_log_json"))
        gateway()->GetLogJSON(start, count);
    else
        gateway()->GetLog();
}

void CommunicationsController::readNotifications(const QList<int> &logIds)
{
    if (gateway())
        gateway()->readLogRecords(logIds);
}

void CommunicationsController::requestAvailableUpgradeInfo()
{
    const HttpRequest request{.url = QUrl(m_configuration.firmware_gateway_version)};
    HttpClient::Instance().send(request, this, [this](const HttpResponse &response) {
        raise(response.ok() ? checkFirmwareList(response.body, m_parts->connection.firmware())
                            : VelluneCommunicationEvent::GATEWAY_FIRMWARE_CHECK_FAILED);
    });
}

void CommunicationsController::getGatewayUpgrade()
{
    if (gateway())
        gateway()->doGatewayUpgrade();
}

void CommunicationsController::getOTA()
{
    if (gateway())
        gateway()->getOTA();
}

void CommunicationsController::getURLOTA(const QString &imageUrl)
{
    if (gateway())
        gateway()->getURLOTA(imageUrl);
}

std::optional<NetworkSettings> CommunicationsController::getControllerNetworkSettings()
{
    return m_parts->settings.read<NetworkSettings>(InfoKind::NWK_SETTINGS_INFO_ARRIVED,
                                                   &VelluneController::GetNwkSettings);
}

std::optional<TimeZoneSettings> CommunicationsController::getControllerTimeZoneSettings()
{
    return m_parts->settings.read<TimeZoneSettings>(InfoKind::TZ_SETTINGS_INFO_ARRIVED,
                                                    &VelluneController::GetTZSettings);
}

std::optional<TimeVars> CommunicationsController::getControllerTimeVars()
{
    return m_parts->settings.read<TimeVars>(InfoKind::TIMEVARS_SETTINGS_INFO_ARRIVED,
                                            &VelluneController::GetTimeVars);
}

std::optional<DynamicDnsSettings> CommunicationsController::getControllerDynamicDNSSettings()
{
    return m_parts->settings.read<DynamicDnsSettings>(InfoKind::DYN_SETTINGS_INFO_ARRIVED,
                                                      &VelluneController::GetDYNSettings);
}

std::optional<MailSettings> CommunicationsController::getControllerEmailSettings()
{
    return m_parts->settings.read<MailSettings>(InfoKind::MAIL_SETTINGS_INFO_ARRIVED,
                                                &VelluneController::GetMailSettings);
}

bool CommunicationsController::hasFreshInfo(InfoKind kind) const
{
    return GatewaySettings::isFresh(kind);
}

void CommunicationsController::forgetInfo(InfoKind kind)
{
    GatewaySettings::forget(kind);
}

void CommunicationsController::setNetworkSettings(const NetworkSettings &settings)
{
    if (!gateway())
        return;
    m_parts->connection.awaitNetworkSettings(settings);
    gateway()->SetNwkSettings(settings);
}

void CommunicationsController::setDynamicDNSSettings(const DynamicDnsSettings &settings)
{
    if (gateway())
        gateway()->SetDYNSettings(settings);
}

void CommunicationsController::setTimezoneSettings(const TimeZoneSettings &settings)
{
    if (gateway())
        gateway()->SetTZSettings(settings);
}

void CommunicationsController::setMailSettings(const MailSettings &settings)
{
    if (!gateway())
        return;
    forgetInfo(InfoKind::MAIL_SETTINGS_INFO_ARRIVED);
    gateway()->SetMailSettings(settings);
}

void CommunicationsController::GetPin(bool force)
{
    if (gateway())
        m_parts->security.getPin(force);
}

std::optional<QString> CommunicationsController::CachedPIN() const
{
    return m_parts->security.pin();
}

void CommunicationsController::setPIN(const QString &pin)
{
    if (gateway())
        m_parts->security.setPin(pin);
}

void CommunicationsController::GetRecoverMail(bool force)
{
    if (gateway())
        m_parts->security.getRecoveryEmail(force);
}

std::optional<QString> CommunicationsController::RecoverEmail() const
{
    return m_parts->security.recoveryEmail();
}

void CommunicationsController::setRecoveryEmail(const QString &address)
{
    if (gateway())
        gateway()->SetRecoverMail(address);
}

void CommunicationsController::recoverPassword()
{
    if (gateway())
        gateway()->RecoverPwd();
}

void CommunicationsController::setPassword(const QString &password)
{
    if (gateway())
        m_parts->security.setPassword(password);
}

void CommunicationsController::startControllerNetwork(int channel, quint32 address, Urgency urgency)
{
    if (gateway())
        m_parts->discovery.startNetwork(channel, address, urgency);
}

void CommunicationsController::startDeviceDiscovery(int seconds, quint32 target)
{
    if (gateway())
        m_parts->discovery.start(seconds, target);
}

void CommunicationsController::sendPermitJoin(int seconds, quint32 target)
{
    if (gateway())
        m_parts->discovery.permitJoin(seconds, target);
}

void CommunicationsController::stopDeviceDiscovery(quint32 target, bool send)
{
    if (gateway())
        m_parts->discovery.stop(target, send);
}

bool CommunicationsController::InDiscovery() const
{
    return m_parts->discovery.isRunning();
}

int CommunicationsController::DiscoveryCurrentTime() const
{
    return m_parts->discovery.secondsLeft();
}

void CommunicationsController::getBindingTable(quint32 address)
{
    if (gateway())
        gateway()->BindTableRequest(address);
}

void CommunicationsController::sendBindingRequest(const BindingObject &binding)
{
    if (gateway())
        gateway()->BindRequest(binding);
}

std::optional<QString> CommunicationsController::requestNetworkTopology(std::optional<quint32> address,
                                                                        bool useCache)
{
    return m_parts->topology.request(address, useCache);
}

void CommunicationsController::registerNode(quint32 coordinator, const QString &eui64, const QString &key)
{
    if (gateway())
        gateway()->registerNode(coordinator, eui64, key);
}

void CommunicationsController::dropNode(quint32 coordinator, const QString &eui64)
{
    if (gateway())
        gateway()->dropNode(coordinator, eui64);
}

void CommunicationsController::getRegisterNodeTable(quint32 coordinator)
{
    if (gateway())
        gateway()->getRegisterNodeTable(coordinator);
}
