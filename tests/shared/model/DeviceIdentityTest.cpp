#include "shared/extended/DeviceIdentity.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(DeviceIdentity, TellsZigBeeFromInsteon)
{
    const QList<std::pair<QString, QString>> cases{
        {"0A1B2C3D4E5F6A7B", "ZigBee MAC ID: 0A:1B:2C:3D:4E:5F:6A:7B"},
        {"0x0a1b2c3d4e5f6a7b", "ZigBee MAC ID: 0A:1B:2C:3D:4E:5F:6A:7B"},
        {"ABCDEF012", "ZigBee MAC ID: 00:00:00:0A:BC:DE:F0:12"},
        {"0A1B2C3D4E5F6A00", "ZigBee MAC ID: 0A:1B:2C:3D:4E:5F:6A:00"},
        {"000000000011AA22", "INSTEON ID: 11:AA:22"},
        {"11aa22", "INSTEON ID: 11:AA:22"},
        {"0000000000000000", "none"},
        {"AB12", "none"},
    };
    for (const auto &[address, identity] : cases)
        EXPECT_EQ(DeviceIdentity::parseMAC(address).value_or("none"), identity) << address;
}

TEST(DeviceIdentity, ReadsTheX10CodeTable)
{
    const QString codes = "6E2A195D7F3B084C";
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(DeviceIdentity::extractX10Address(QString("0000") + codes[i] + codes[15 - i]),
                  QString("X10 Address: %1%2").arg(QChar('A' + i)).arg(16 - i));
    }
    EXPECT_EQ(DeviceIdentity::extractX10Address("6"), std::nullopt);
    EXPECT_EQ(DeviceIdentity::extractX10Address("00ZZ"), std::nullopt);
}

TEST(DeviceIdentity, WritesAnIpAddressWithItsPort)
{
    const struct
    {
        const char *host;
        const char *port;
        const char *identity;
    } cases[] = {
        {"192.168.1.62", "80", "IP address: 192.168.1.62:80"},
        {"http://camera.local ", "", "IP address: camera.local"},
        {"fe80::1", "8080", "IP address: [fe80::1]:8080"},
        {"192.168.1.62", "70000", "IP address: 192.168.1.62"},
        {" ", "80", "none"},
    };
    for (const auto &[host, port, identity] : cases)
        EXPECT_EQ(DeviceIdentity::ipAddress(host, port).value_or("none"), identity) << host;
}
