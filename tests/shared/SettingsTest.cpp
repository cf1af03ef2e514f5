#include "shared/Settings.h"

#include "platform/Xml.h"
#include "qkFramework/BusinessObjects/Device.h"
#include "shared/controllers/Configuration.h"
#include "support/Printers.h"
#include "support/TestFolder.h"
#include "utils/Files.h"

#include <gtest/gtest.h>

namespace {

class SettingsTest : public testing::Test
{
protected:
    const Settings &read(const QByteArray &text)
    {
        EXPECT_TRUE(writePrivateFile(folder.filePath(Settings::FILE_NAME), text));
        return settings.emplace(folder.filePath(Settings::FILE_NAME));
    }

    Configuration configuration() const
    {
        return Configuration::read(XmlElement::parse(readFile(":/assets/data/configuration.xml").value()),
                                   *settings);
    }

    TestFolder folder;
    std::optional<Settings> settings;
};

TEST_F(SettingsTest, NoHostAndNoSecretIsBuiltIn)
{
    const Settings &none = read("");
    EXPECT_EQ(configuration(), Configuration{.image_directory = "mobile"});
    for (const QString &value :
         {none.mediatorHost(), none.uploadAddress(), none.firmwareImageAddress(),
          none.desktopDownloadAddress(), none.storedSecretKey(), none.defaultGatewayPassword(),
          none.uploadPrefix(), none.ftpPassword(), none.keyLookupCode()})
        EXPECT_EQ(value, "");
    EXPECT_TRUE(none.MacKeyData().isEmpty());
}

TEST_F(SettingsTest, ReadsAHandWrittenFile)
{
    const Settings &file = read("[mediator]\nport = 70000\n"
                                "[secrets]\nftp_password = \"a, b;c\"\n"
                                "[devices]\nmanufacturer_code = 0xBEEF\nmeridel_descriptor = Other\n"
                                "[registration]\nmac_key_data = 00AA, 11BB,22CC , 33DD\nlookup_code = 007\n");
    EXPECT_EQ(file.mediatorPort(), 8080);
    EXPECT_EQ(file.ftpPassword(), "a, b;c");
    EXPECT_EQ(file.manufacturerCode(), 0xBEEF);
    EXPECT_TRUE(file.coordinatorDescriptors().contains("Other"));
    EXPECT_TRUE(file.coordinatorDescriptors().contains("Vellune Gateway"));
    EXPECT_EQ(file.MacKeyData(), QStringList({"00AA", "11BB", "22CC", "33DD"}));
    EXPECT_EQ(file.keyLookupCode(), "007");
}

TEST_F(SettingsTest, ServersAndOverridesMakeTheConfiguration)
{
    read("[servers]\napplication = http://app.test\nrepository = http://repo.test/r/\ncloud_account = "
         "http://cloud.test/api\n"
         "[configuration]\nversion_features =\nfirmware_version = {application}/list.xml\n"
         "custom_image_path = http://pictures.test/p\n");
    const Configuration made = configuration();
    EXPECT_EQ(made.model_reference, "http://app.test/ModelReference.xml");
    EXPECT_EQ(made.firmware_gateway_version, "http://repo.test/r/gateway/firmware.json");
    EXPECT_EQ(made.connections_import, "http://cloud.test/api/");
    EXPECT_EQ(made.version_features, "");
    EXPECT_EQ(made.firmware_version, "http://app.test/list.xml");
    EXPECT_EQ(made.custom_image_path, "http://pictures.test/p/");
}

} // namespace
