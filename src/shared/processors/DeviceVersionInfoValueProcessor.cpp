#include "shared/processors/DeviceVersionInfoValueProcessor.h"

#include "shared/processors/Zcl.h"

namespace {

constexpr zcl::Attribute FIRMWARE_VERSION{0x0001, zcl::UINT8};
constexpr zcl::Attribute HARDWARE_VERSION{0x0003, zcl::UINT8};
constexpr zcl::Attribute FILE_VERSION{0x0002, zcl::UINT32};
constexpr zcl::Attribute CHARGER_VERSION{0x000C, zcl::STRING};

constexpr quint8 FORCE_UPDATE = 0x05;
constexpr quint8 LOAD_IMAGE = 0x0C;

Command firmwareVersionRead()
{
    return zcl::read({FIRMWARE_VERSION.id}, FrameMode::GENERAL);
}

ClusterObject chargerFrame(DeviceVersionInfoValueProcessor::Target target, const Command &command)
{
    return command.manufacturerSpecific().toFrame(target.device_address, target.end_point,
                                                  DeviceVersionInfoValueProcessor::CHARGER_CLUSTER);
}

/// The version is the upper half of the attribute; a record counts once a third byte has come.
std::optional<int> fileVersion(const PayloadReader &payload)
{
    std::optional<int> version;
    for (const qsizetype index : payload.indexesAfter(FILE_VERSION.replyHead())) {
        if (payload.byte(index + 2))
            version = payload.unsignedAt(index, 2);
    }
    return version;
}

QString withImageName(QString version)
{
    for (const auto &[marker, name] :
         {std::pair{"_0", " Image Unknown"}, {"_1", " Image 100"}, {"_2", " Image 101"}}) {
        if (version.indexOf(marker) > 0)
            return version.replace(marker, name);
    }
    return version;
}

std::optional<QString> chargerVersion(const PayloadReader &payload)
{
    std::optional<QString> version;
    for (const qsizetype index : payload.indexesAfter(CHARGER_VERSION.replyHead())) {
        if (const auto length = payload.byte(index))
            version = withImageName(payload.textAt(index + 1, *length));
    }
    return version;
}

} // namespace

ClusterObject DeviceVersionInfoValueProcessor::buildVersionCluster(Target target)
{
    return firmwareVersionRead().toFrame(target.device_address, target.end_point, BASIC_CLUSTER);
}

ClusterObject DeviceVersionInfoValueProcessor::buildFileVersionCluster(Target target)
{
    return zcl::read({FILE_VERSION.id}, FrameMode::CLIENT_ATTRIBUTES)
        .toFrame(target.device_address, target.end_point, UPGRADE_CLUSTER);
}

ClusterObject DeviceVersionInfoValueProcessor::buildChargerVersionCluster(Target target)
{
    return chargerFrame(target, zcl::read({CHARGER_VERSION.id}, FrameMode::GENERAL));
}

ClusterObject DeviceVersionInfoValueProcessor::DownloadChargerNewImage(Target target, quint8 image)
{
    return chargerFrame(target, zcl::command(LOAD_IMAGE, {1, image, 2, 68, 0, 0}));
}

ClusterObject DeviceVersionInfoValueProcessor::evseForceUpdateRequest(Target target)
{
    return chargerFrame(target, zcl::command(FORCE_UPDATE, {1}));
}

std::optional<VersionInfo> DeviceVersionInfoValueProcessor::decode(const ClusterObject &frame)
{
    const PayloadReader payload(frame.payload);
    const VersionInfo info{
        .s_version = zcl::findReplied(payload, FIRMWARE_VERSION),
        .h_version = zcl::findReplied(payload, HARDWARE_VERSION),
        .file_version = fileVersion(payload),
        .charger_version = frame.clusterID == CHARGER_CLUSTER ? chargerVersion(payload) : std::nullopt,
    };
    if (info == VersionInfo())
        return std::nullopt;
    return info;
}

QVariant DeviceVersionInfoValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    return variantOf(decode(frame));
}

std::optional<Command> DeviceVersionInfoValueProcessor::readCommand(const ReadRequest &)
{
    return firmwareVersionRead();
}
