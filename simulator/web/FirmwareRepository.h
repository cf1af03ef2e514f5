#pragma once

#include "simulator/web/WebMessage.h"

#include <QList>

namespace sim {

struct GatewayRelease
{
    QString type;
    QString version;
    QString revision;
};

struct DeviceRelease
{
    QString modelId;
    QString userDescriptor;
    QString version; ///< Decimal, or hexadecimal after "0x".
};

/// The three firmware lists and the images that they name.
class FirmwareRepository
{
public:
    static constexpr char GATEWAY_LIST[] = "gateway/firmware.json";
    static constexpr char DEVICE_LIST[] = "transceiver/firmware.json";
    static constexpr char IMAGE_LIST[] = "VL/firmware.xml";

    /// The newest release of each type. The first is also the current image for a push over FTP.
    QList<GatewayRelease> gatewayReleases{{"Vellune Gateway", "2.5.0", "131"}};
    QList<DeviceRelease> deviceReleases{{"QK-Dimmer", "QK-Dimmer", "0x1D"}};

    /// What the image of a version holds: the same at every call, with every byte value in it.
    static QByteArray image(const QString &version);

    /// `path` is relative to `base`, the repository's address.
    WebResponse answer(const QString &path, const QString &base) const;

private:
    WebResponse gatewayList() const;
    WebResponse deviceList(const QString &base) const;
    WebResponse imageList(const QString &base) const;
};

} // namespace sim
