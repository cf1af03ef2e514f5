#include "ui/views/settings/NetworkSettingsView.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/GatewayRestart.h"
#include "ui/views/SaveChecks.h"
#include "utils/Validator.h"

namespace {

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

bool anyEdited(std::initializer_list<const FormField *> fields)
{
    return std::ranges::any_of(fields, &FormField::isEdited);
}

} // namespace

NetworkSettingsView::NetworkSettingsView()
    : ServerSettingsView("Network Settings", "Settings have been changed, do you want to save this changes?",
                         ServerSettings::NETWORK_SETTINGS)
    , m_hasAddressSettings(controller().IsFeaturePresent("network_settings"))
    , m_hasTftp(controller().IsFeaturePresent("tftp_support"))
    , m_hasDynamicDns(controller().IsFeaturePresent("dns_network"))
{}

bool NetworkSettingsView::DHCPsettingsChanged() const
{
    return anyEdited({m_dhcp, m_ipAddress, m_subnetMask, m_gateway, m_dns1, m_dns2, m_tftp});
}

bool NetworkSettingsView::DYNSettingsChanged() const
{
    return anyEdited(
        {m_dynamicDns, m_dynamicDnsUser, m_dynamicDnsPass, m_dynamicDnsPeriod, m_dynamicDnsAlias});
}

bool NetworkSettingsView::isChanged() const
{
    return isEditable() && isSendable();
}

bool NetworkSettingsView::isSendable() const
{
    return PortChanged() || (m_hasAddressSettings && (DHCPsettingsChanged() || DYNSettingsChanged()));
}

void NetworkSettingsView::save()
{
    if (isSaving())
        return;
    if (!isSendable()) {
        if (DHCPsettingsChanged() || DYNSettingsChanged()) {
            MessagePopup::show("Error", "Your Gateway does not support this feature, please contact Tech "
                                        "Support for details.");
        } else {
            close();
        }
    } else if (isEditable() && checkChangesSendable() && (!lanChanged() || checkLanValues())
               && (!DYNSettingsChanged() || checkDynamicDnsValues())) {
        confirmGatewayInSubnet([this] {
            MessagePopup::confirm(
                "Reset required",
                "Saving settings will require restarting the gateway. Do you wish to do that now?", this,
                [this] { commit(); });
        });
    }
}

void NetworkSettingsView::fill(const ServerSettings &settings)
{
    m_dhcp->report(settings.IsDHCP_On());
    m_ipAddress->report(settings.IpAddress());
    m_subnetMask->report(settings.SubnetMask());
    m_gateway->report(settings.Gateway());
    m_dns1->report(settings.DNS_1());
    m_dns2->report(settings.DNS_2());
    m_port->report(settings.Port());
    m_tftp->report(settings.TFTP());
    m_dynamicDns->report(settings.IsDynamicDNS_On());
    m_dynamicDnsUser->report(settings.DynamicDNS_User());
    m_dynamicDnsPass->report(settings.DynamicDNS_Pass());
    m_dynamicDnsPeriod->report(settings.DynamicDNS_Period());
    m_dynamicDnsAlias->report(settings.DynamicDNS_Alias());
}

bool NetworkSettingsView::isComplete(const ServerSettings &settings) const
{
    return settings.hasNetworkSettings() && (settings.hasDynamicDnsSettings() || !m_hasDynamicDns);
}

// The gateway would take any of these, restart with them and be out of reach. A static address needs
// its mask; the others may be left empty for none. With DHCP the gateway still keeps the static fields
// for later, so what the user typed there before turning DHCP on is checked too; what was read is sent
// back as it was.
bool NetworkSettingsView::checkLanValues() const
{
    const bool isStatic = m_hasAddressSettings && !m_dhcp->isOn();
    const auto isChecked = [isStatic](const FormField *field) {
        return !field->text().isEmpty() && (isStatic || field->isEdited());
    };
    const QString ip = m_ipAddress->text();
    const QString mask =
        Validator::validateSubnetMask(m_subnetMask->text()) ? m_subnetMask->text() : QString();
    // The ends of the subnet are known only for what lies in it. An address that the gateway reported goes
    // back as it was.
    const auto isHostAddress = [&](const FormField *field, const QString &label) {
        const QString text = field->text();
        if (!field->isEdited() && field != m_ipAddress)
            return SaveChecks::isAddress(text, label);
        const bool inSubnet = field == m_ipAddress || Validator::validateSameSubnet(text, ip, mask);
        return SaveChecks::isHostAddress(text, label, inSubnet ? mask : QString());
    };
    const auto isAddressOrNone = [&](const FormField *field, const QString &label) {
        return !isChecked(field) || isHostAddress(field, label);
    };
    if (isStatic
        && !(SaveChecks::isAddress(ip, "IP address")
             && SaveChecks::isSubnetMask(m_subnetMask->text(), "Subnet mask")))
        return false;
    return isAddressOrNone(m_ipAddress, "IP address")
           && (!isChecked(m_subnetMask) || SaveChecks::isSubnetMask(m_subnetMask->text(), "Subnet mask"))
           && isAddressOrNone(m_gateway, "Default gateway") && isAddressOrNone(m_dns1, "First DNS server")
           && isAddressOrNone(m_dns2, "Second DNS server") && SaveChecks::isPort(m_port->text(), "TCP port")
           && (!m_hasTftp || m_tftp->text().isEmpty() || isHostAddress(m_tftp, "TFTP server"));
}

// An empty period is none; one that the gateway reported goes back as it was.
bool NetworkSettingsView::checkDynamicDnsValues() const
{
    const QString period = m_dynamicDnsPeriod->text();
    return !m_dynamicDnsPeriod->isEdited() || period.isEmpty()
           || SaveChecks::isWholeNumber(period, "Update period", 0);
}

// Such a gateway may be meant, on a network that routes it, but more likely it leaves the Gateway out of
// reach once it restarts.
void NetworkSettingsView::confirmGatewayInSubnet(const std::function<void()> &then)
{
    const QString ip = m_ipAddress->text();
    const QString mask = m_subnetMask->text();
    const QString gateway = m_gateway->text();
    const bool asks = lanChanged() && m_hasAddressSettings && !m_dhcp->isOn() && !gateway.isEmpty()
                      && anyEdited({m_dhcp, m_ipAddress, m_subnetMask, m_gateway})
                      && !Validator::validateSameSubnet(gateway, ip, mask);
    if (!asks)
        return then();
    MessagePopup::confirm(
        "Default gateway",
        QString("The default gateway %1 is outside the subnet of the IP address %2 with the "
                "mask %3, so the Gateway may be out of reach once it restarts. Save anyway?")
            .arg(gateway, ip, mask),
        this, then);
}

bool NetworkSettingsView::checkChangesSendable()
{
    return checkSendable((!lanChanged() || settings()->hasNetworkSettings())
                         && (!DYNSettingsChanged() || settings()->hasDynamicDnsSettings()));
}

// Reports may have come in, or the connection gone, while the question was open.
void NetworkSettingsView::commit()
{
    const int requests = int(lanChanged()) + int(DYNSettingsChanged());
    if (requests == 0 || !checkChangesSendable())
        return;

    Save save{.busyText = "Saving network settings",
              .methods = {"Sys_SetNetworkSettings", "Sys_SetDYNSettings"},
              .answer = VelluneCommunicationEvent::NWK_SETTINGS_SAVED_ARRIVED,
              .requests = requests,
              .onSaved = GatewayRestart::reboot,
              .onSavedLate = [this] { askToRestart(); },
              .silence =
                  AwaitedAnswer::text()
                  + " The Gateway was not restarted: you are asked again once it holds the new settings."};
    if (lanChanged()) {
        save.fields << m_dhcp << m_ipAddress << m_subnetMask << m_gateway << m_dns1 << m_dns2 << m_port
                    << m_tftp;
        save.readBack << InfoKind::NWK_SETTINGS_INFO_ARRIVED;
    }
    if (DYNSettingsChanged()) {
        save.fields << m_dynamicDns << m_dynamicDnsUser << m_dynamicDnsPass << m_dynamicDnsPeriod
                    << m_dynamicDnsAlias;
        save.readBack << InfoKind::DYN_SETTINGS_INFO_ARRIVED;
    }
    awaitSave(std::move(save));
    if (lanChanged()) {
        controller().forgetInfo(InfoKind::NWK_SETTINGS_INFO_ARRIVED);
        controller().setNetworkSettings({m_dhcp->isOn(), m_ipAddress->text(), m_subnetMask->text(),
                                         m_gateway->text(), m_dns1->text(), m_dns2->text(), m_port->text(),
                                         m_tftp->text()});
    }
    if (DYNSettingsChanged()) {
        controller().forgetInfo(InfoKind::DYN_SETTINGS_INFO_ARRIVED);
        controller().setDynamicDNSSettings({m_dynamicDns->isOn(), m_dynamicDnsUser->text(),
                                            m_dynamicDnsPass->text(), m_dynamicDnsPeriod->text(),
                                            m_dynamicDnsAlias->text()});
    }
}

void NetworkSettingsView::askToRestart()
{
    MessagePopup::confirm(
        "Restart required",
        "The Gateway holds the new network settings, which take effect once it restarts. Do "
        "you wish to restart it now?",
        this, GatewayRestart::reboot);
}
