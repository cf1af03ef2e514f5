#pragma once

#include "ui/models/FormField.h"
#include "ui/views/settings/ServerSettingsView.h"

/// The gateway's IP configuration, port, TFTP server and dynamic DNS account. Saving restarts the gateway.
class NetworkSettingsView : public ServerSettingsView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(bool hasAddressSettings MEMBER m_hasAddressSettings CONSTANT)
    Q_PROPERTY(bool hasTftp MEMBER m_hasTftp CONSTANT)
    Q_PROPERTY(bool hasDynamicDns MEMBER m_hasDynamicDns CONSTANT)
    Q_PROPERTY(FormField *dhcp MEMBER m_dhcp CONSTANT)
    Q_PROPERTY(FormField *ipAddress MEMBER m_ipAddress CONSTANT)
    Q_PROPERTY(FormField *subnetMask MEMBER m_subnetMask CONSTANT)
    Q_PROPERTY(FormField *gateway MEMBER m_gateway CONSTANT)
    Q_PROPERTY(FormField *dns1 MEMBER m_dns1 CONSTANT)
    Q_PROPERTY(FormField *dns2 MEMBER m_dns2 CONSTANT)
    Q_PROPERTY(FormField *port MEMBER m_port CONSTANT)
    Q_PROPERTY(FormField *tftp MEMBER m_tftp CONSTANT)
    Q_PROPERTY(FormField *dynamicDns MEMBER m_dynamicDns CONSTANT)
    Q_PROPERTY(FormField *dynamicDnsUser MEMBER m_dynamicDnsUser CONSTANT)
    Q_PROPERTY(FormField *dynamicDnsPass MEMBER m_dynamicDnsPass CONSTANT)
    Q_PROPERTY(FormField *dynamicDnsPeriod MEMBER m_dynamicDnsPeriod CONSTANT)
    Q_PROPERTY(FormField *dynamicDnsAlias MEMBER m_dynamicDnsAlias CONSTANT)

public:
    NetworkSettingsView();

    bool DHCPsettingsChanged() const;
    bool PortChanged() const { return m_port->isEdited(); }
    bool DYNSettingsChanged() const;

    bool isChanged() const override;
    void save() override;

protected:
    void fill(const ServerSettings &settings) override;
    bool isComplete(const ServerSettings &settings) const override;

private:
    bool lanChanged() const { return DHCPsettingsChanged() || PortChanged(); }
    /// A gateway without the address settings takes only a port, along with the rest.
    bool isSendable() const;
    void askToRestart();
    bool checkChangesSendable();
    bool checkLanValues() const;
    bool checkDynamicDnsValues() const;
    /// Asks first when the default gateway lies outside the static address's subnet, then calls `then`.
    void confirmGatewayInSubnet(const std::function<void()> &then);
    void commit();

    const bool m_hasAddressSettings;
    const bool m_hasTftp;
    const bool m_hasDynamicDns;

    FormField *const m_dhcp = new FormField(this);
    FormField *const m_ipAddress = new FormField(this);
    FormField *const m_subnetMask = new FormField(this);
    FormField *const m_gateway = new FormField(this);
    FormField *const m_dns1 = new FormField(this);
    FormField *const m_dns2 = new FormField(this);
    FormField *const m_port = new FormField(this);
    FormField *const m_tftp = new FormField(this);
    FormField *const m_dynamicDns = new FormField(this);
    FormField *const m_dynamicDnsUser = new FormField(this);
    FormField *const m_dynamicDnsPass = new FormField(this);
    FormField *const m_dynamicDnsPeriod = new FormField(this);
    FormField *const m_dynamicDnsAlias = new FormField(this);
};
