#pragma once

#include "shared/extended/ExtendedDevice.h"
#include "shared/extended/ServerSettings.h"

/// One of the gateway's own radios or modems.
class Dev_Coordinator : public ExtendedDevice
{
public:
    using ExtendedDevice::ExtendedDevice;

    ServerSettings &Server_settings() { return m_serverSettings; }

    virtual bool IsOTAUpgradeAvailable() const { return true; }
    virtual bool IsChannelAvailable() const { return true; }
    virtual bool IsQueryAvailable() const { return true; }
    virtual bool IsRestartAvailable() const { return true; }

    std::optional<QString> ConfigurationViewName() const override { return std::nullopt; }

    /// A coordinator tells its version in the answer to a ping.
    void requestVersionInfo() override;

private:
    void onControllerInfoArrived(const ControllerInfo &info);

    ServerSettings m_serverSettings{deviceAddress};
};
