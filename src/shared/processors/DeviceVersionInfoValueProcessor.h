#pragma once

#include "shared/processors/ValueProcessor.h"

/// The versions that one reply tells.
struct VersionInfo
{
    std::optional<int> s_version;    ///< Firmware.
    std::optional<int> h_version;    ///< Hardware.
    std::optional<int> file_version; ///< Upgrade file.
    std::optional<QString> charger_version;

    bool operator==(const VersionInfo &) const = default;
};

/// Asks a device for its versions and has a charger update itself. It keeps no state, and a device
/// uses its static operations without any component.
class DeviceVersionInfoValueProcessor : public ValueProcessor
{
public:
    static constexpr quint16 BASIC_CLUSTER = 0x0000;
    static constexpr quint16 UPGRADE_CLUSTER = 0x0019;
    static constexpr quint16 CHARGER_CLUSTER = 0xFF00;

    struct Target
    {
        quint32 device_address = 0;
        quint32 end_point = 1;
    };

    using ValueProcessor::ValueProcessor;

    static ClusterObject buildVersionCluster(Target target);
    static ClusterObject buildFileVersionCluster(Target target);
    static ClusterObject buildChargerVersionCluster(Target target);
    static ClusterObject DownloadChargerNewImage(Target target, quint8 image);
    static ClusterObject evseForceUpdateRequest(Target target);

    /// None when the reply holds no version at all.
    static std::optional<VersionInfo> decode(const ClusterObject &frame);

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
};
