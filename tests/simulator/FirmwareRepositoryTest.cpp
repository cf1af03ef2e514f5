/*
 * Follows the addresses in the repository's XML and JSON lists and checks that each leads to the
 * matching release image.
 */
#include "simulator/web/FirmwareRepository.h"

#include "platform/Xml.h"
#include "support/Printers.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

TEST(FirmwareRepository, ServesTheImagesThatItsListsName)
{
    const QString base = "http://127.0.0.1/repo/";
    const sim::FirmwareRepository repository{.gatewayReleases = {{"Hub", "3.1", "7"}},
                                             .deviceReleases = {{"Plug", "", "0x204"}}};
    // Takes the address by value because remove edits it in place, leaving the part after base for
    // answer.
    const auto fetch = [&](QString address) { return repository.answer(address.remove(base), base).body; };

    const XmlElement hub = XmlElement::parse(fetch(repository.IMAGE_LIST)).child("device");
    const XmlElement version = hub.child("versions").child("version");
    EXPECT_EQ(hub.attribute("current"), version.attribute("id"));
    // Comparing inside EXPECT_TRUE keeps the image bytes out of a failure message.
    EXPECT_TRUE(fetch(version.child("image").attribute("href")) == repository.image("3.1"));

    const QJsonValue plug = QJsonDocument::fromJson(fetch(repository.DEVICE_LIST))["devices"][0];
    EXPECT_TRUE(fetch(plug["latest_version"]["path"].toString()) == repository.image("0x204"));
}

} // namespace
