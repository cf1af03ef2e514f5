/*
 * Serves lists of firmware releases and generates the images on request. The lists and the check
 * in answer() build their paths with the same imagePath() overloads, so every link in a list leads
 * to an image that answer() recognizes. A new release needs only an entry in one of the two
 * release lists.
 */
#include "simulator/web/FirmwareRepository.h"

#include "platform/Xml.h"

#include <QJsonArray>

namespace sim {

namespace {

constexpr qsizetype IMAGE_SIZE = 96 * 1024;

QString imagePath(const GatewayRelease &release)
{
    return QStringLiteral("VL/%1/image.bin").arg(release.version);
}

QString imagePath(const DeviceRelease &release)
{
    return QStringLiteral("transceiver/%1/%2.ota").arg(release.version, release.modelId);
}

} // namespace

// After the text line, each byte is its own offset modulo 257, cut to eight bits. For version
// 2.5.0 the line takes 23 bytes, so the filler starts with 23. A period of 257 keeps neighbouring
// blocks of 256 or 512 bytes from being equal.
QByteArray FirmwareRepository::image(const QString &version)
{
    QByteArray content = "Vellune firmware " + version.toUtf8() + '\n';
    while (content.size() < IMAGE_SIZE)
        content.append(char(content.size() % 257));
    return content;
}

WebResponse FirmwareRepository::answer(const QString &path, const QString &base) const
{
    if (path == GATEWAY_LIST)
        return gatewayList();
    if (path == DEVICE_LIST)
        return deviceList(base);
    if (path == IMAGE_LIST)
        return imageList(base);

    // A generic lambda, so that each release type picks its own imagePath(). Both kinds of path
    // have the version as their second part: transceiver/0x1D/QK-Dimmer.ota gives 0x1D.
    const auto isWanted = [&](const auto &release) { return imagePath(release) == path; };
    if (std::ranges::any_of(gatewayReleases, isWanted) || std::ranges::any_of(deviceReleases, isWanted))
        return WebResponse::file(path, image(path.section('/', 1, 1)));
    return WebResponse::notFound();
}

WebResponse FirmwareRepository::gatewayList() const
{
    QJsonArray devices;
    for (const GatewayRelease &release : gatewayReleases) {
        const QJsonObject latest{{"v", release.version}, {"r", release.revision}};
        devices.append(QJsonObject{{"type", release.type}, {"latest_version", latest}});
    }
    return WebResponse::json({{"devices", devices}});
}

WebResponse FirmwareRepository::deviceList(const QString &base) const
{
    QJsonArray devices;
    for (const DeviceRelease &release : deviceReleases) {
        // The base must end in a slash, since imagePath() starts without one.
        const QJsonObject latest{{"v", release.version}, {"path", QString(base + imagePath(release))}};
        devices.append(QJsonObject{{"modelId", release.modelId},
                                   {"userDescriptor", release.userDescriptor},
                                   {"latest_version", latest}});
    }
    return WebResponse::json({{"devices", devices}});
}

WebResponse FirmwareRepository::imageList(const QString &base) const
{
    XmlElement root = XmlElement::create("firmware");
    for (const GatewayRelease &release : gatewayReleases) {
        XmlElement device = root.appendChild("device");
        device.setAttribute("type", release.type);
        device.setAttribute("current", release.version);
        XmlElement version = device.appendChild("versions").appendChild("version");
        version.setAttribute("id", release.version);
        version.appendChild("image").setAttribute("href", base + imagePath(release));
    }
    return WebResponse::file(IMAGE_LIST, root.toString().toUtf8());
}

} // namespace sim
