/*
 * Decides from a JSON firmware list whether a newer version exists for the installed gateway type.
 * One matching record is enough for an update; a list without a devices array, such as unparsable
 * text, counts as a failed check.
 */
#include "shared/controllers/gateway/FirmwareCheck.h"

#include "platform/Json.h"
#include "platform/Numbers.h"
#include "shared/events/VelluneCommunicationEvent.h"
#include "utils/Version.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

bool isUpdate(const QJsonValue &record, const FirmwareVersion &installed)
{
    const QJsonValue latest = record["latest_version"];
    if (textOf(record["type"]).toLower() != installed.type.toLower() || !latest.isObject())
        return false;
    // The revision matters only between equal versions: 1.3 over an installed 1.2 is an update
    // whatever the revisions are.
    if (const int order = compareVersion(installed.version, textOf(latest["v"])); order != 0)
        return order < 0;

    const auto installedRevision = leadingInteger(installed.revision);
    const auto latestRevision = leadingInteger(textOf(latest["r"]));
    // Compared as numbers, so 9 is older than 10. If either can't be read, no update is reported.
    return installedRevision && latestRevision && *installedRevision < *latestRevision;
}

} // namespace

Event<> checkFirmwareList(const QByteArray &list, const FirmwareVersion &installed)
{
    const QJsonValue devices = QJsonDocument::fromJson(list)["devices"];
    if (!devices.isArray())
        return VelluneCommunicationEvent::GATEWAY_FIRMWARE_CHECK_FAILED;

    const QJsonArray records = devices.toArray();
    // An empty array is still a readable list and means that there is no update.
    const bool available = std::any_of(records.begin(), records.end(),
                                       [&](const QJsonValue &record) { return isUpdate(record, installed); });
    return available ? VelluneCommunicationEvent::GATEWAY_FIRMWARE_UPDATE_AVAILABLE
                     : VelluneCommunicationEvent::GATEWAY_FIRMWARE_UPDATE_NOT_AVAILABLE;
}
