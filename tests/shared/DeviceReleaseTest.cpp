/*
 * Checks how a firmware release is picked from a JSON list: the first entry that fits the device
 * decides, and if it is unusable there is no release, even when a later entry would do.
 */
#include "shared/controllers/DeviceRelease.h"

#include <gtest/gtest.h>

namespace {

QByteArray entry(const char *model, const char *descriptor, const char *version,
                 const char *path = "https://repo.example/a.ota")
{
    return QString(
               R"({"modelId": "%1", "userDescriptor": "%2", "latest_version": {"v": "%3", "path": "%4"}})")
        .arg(model, descriptor, version, path)
        .toUtf8();
}

TEST(DeviceRelease, IsTheFirstEntryForTheDeviceIfThatIsUsable)
{
    struct Case
    {
        QByteArrayList entries;
        std::optional<qint64> version;
        QString descriptor;
    };
    // An entry fits by modelId or by userDescriptor, which is how a Lock entry serves the second
    // case. 0x204 is read as hexadecimal (516), but 010 as decimal 10, not as octal 8. A version
    // that is no number, or a file or ftp path, makes the entry unusable.
    const Case cases[] = {
        {{entry("Lock", "", "9"), entry("Plug", "", "0x204"), entry("Plug", "", "7")}, 0x204},
        {{entry("Lock", "Mains", "010")}, 10, "Mains"},
        {{entry("Lock", "", "9")}, std::nullopt},
        {{R"({"modelId": "Plug"})", entry("Plug", "", "7")}, std::nullopt},
        {{entry("Plug", "", "new")}, std::nullopt},
        {{entry("Plug", "", "7", "file:///etc/passwd")}, std::nullopt},
        {{entry("Plug", "", "7", "ftp://repo.example/a.ota")}, std::nullopt},
        {{"not json"}, std::nullopt},
    };
    for (const Case &each : cases) {
        const QByteArray list = R"({"devices": [)" + each.entries.join(',') + "]}";
        const auto release =
            DeviceRelease::find(list, {.userDescriptor = each.descriptor, .modelId = "Plug"});
        EXPECT_EQ(release ? std::optional(release->version) : std::nullopt, each.version) << list.data();
    }
}

} // namespace
