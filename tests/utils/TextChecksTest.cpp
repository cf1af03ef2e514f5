/*
 * Checks the version comparison and the validators for user input with tables of accepted and
 * refused texts. Most tables sit on the edges of a rule, with the last value that passes beside
 * the first that fails. Each check is a plain call without shared state, so the tests can run in
 * any order, and the text under test is printed when one fails.
 */
#include "support/Printers.h"
#include "utils/Validator.h"
#include "utils/Version.h"

#include <gtest/gtest.h>

TEST(Version, ComparesPartByPart)
{
    // Parts compare as numbers, so 1.9 comes before 1.10, and 01 equals 1, which leaves 3 against
    // 5 to decide between 1.1.3 and 1.01.5. When one version runs out of parts it is the older,
    // even if the other only adds a zero, as in 1.2 and 1.2.0.
    const std::pair<QString, QString> olderThenNewer[] = {
        {"1.14", "1.14.3"},  {"1.2", "1.2.0"}, {"1.9.31", "1.13"},  {"1.9", "1.10"},
        {"1.1.3", "1.01.5"}, {"6.31", "7.0"},  {"1.beta", "1.1rc"}, {"", "0.1"},
    };
    for (const auto &[older, newer] : olderThenNewer) {
        EXPECT_EQ(compareVersion(older, newer), -1) << older;
        // The swapped call catches a comparison that is right in one direction only.
        EXPECT_EQ(compareVersion(newer, older), 1) << older;
    }
    EXPECT_EQ(compareVersion(u"1.02", u"1.2"), 0);
}

TEST(Validator, LengthMustExceedTheMinimumAndAnAddressNeedsADot)
{
    EXPECT_FALSE(Validator::validateLenght(""));
    // The minimum itself is not enough: eight characters fail against 8 and pass against 7.
    EXPECT_FALSE(Validator::validateLenght("abcdefgh", 8));
    EXPECT_TRUE(Validator::validateLenght("abcdefgh", 7));
    // Despite its name, this check lets a host name through as long as it has a dot.
    EXPECT_TRUE(Validator::validateIPAddress("home.example"));
    EXPECT_FALSE(Validator::validateIPAddress("localhost"));
}

TEST(Validator, Email)
{
    for (const char *text : {"a@b.co", "Ann.Lee@Mail.Example.ORG", "ann+home@my-host.example",
                             "ann.lee+home@b.co", "ann@mail.my-host.example"})
        EXPECT_TRUE(Validator::validateEmail(text)) << text;
    for (const char *text :
         {"", "a@b.c", "a@host", "a b@c.de", "a@b@c.de", " a@b.co", "a@b.co\n", "a..b@c.de"})
        EXPECT_FALSE(Validator::validateEmail(text)) << text;
}

TEST(Validator, HostIsAnAddressOrAName)
{
    for (const char *text : {"mail.example.com", "smtp-2.example.org", "localhost", "192.168.1.20", "::1",
                             "fe80::1", "mail.example.com."})
        EXPECT_TRUE(Validator::validateHost(text)) << text;
    for (const char *text :
         {"", " ", "not a host!!", "mail..example.com", "-mail.example.com", "mail-.example.com",
          "192.168.1.256", "10.0.0", "mail.example.com:25", "mail_1.example.com", " mail.example.com"})
        EXPECT_FALSE(Validator::validateHost(text)) << text;
    // One label may have 63 characters, so 64 is the first length to fail.
    EXPECT_FALSE(Validator::validateHost(QString(64, 'a') + ".example"));
    EXPECT_TRUE(Validator::validateHost(QString(63, 'a') + ".example"));
}

TEST(Validator, NameNeedsMoreThanBlanks)
{
    EXPECT_TRUE(Validator::validateName("Lamp"));
    // Blanks around a name are accepted; only a name made of nothing else is refused.
    EXPECT_TRUE(Validator::validateName(" Lamp 2 "));
    for (const char *text : {"", " ", "\t\n"})
        EXPECT_FALSE(Validator::validateName(text)) << text;
}

TEST(Validator, AnIPv4AddressIsFourNumbersFrom0To255)
{
    for (const char *text : {"192.168.1.20", "0.0.0.0", "255.255.255.255", "10.0.0.3"})
        EXPECT_TRUE(Validator::validateIPv4Address(text)) << text;
    // Several of these are forms that looser parsers accept: 10.1 with parts left out, 0x0a in
    // hexadecimal, and 010, which may be read as octal 8.
    for (const char *text :
         {"", "999.1.1.1", "256.0.0.1", "10.0.0.3,9", "10.0.0", "10.0.0.3.4", "10.1", "0x0a.0.0.1",
          "010.0.0.1", " 10.0.0.1", "10.0.0.1 ", "10..0.1", "::1", "gateway"})
        EXPECT_FALSE(Validator::validateIPv4Address(text)) << text;
}

TEST(Validator, ASubnetMaskHasItsOnesFirst)
{
    // 252 is 11111100 in binary, so its ones still come first. The two extremes, all ones and all
    // zeros, count as masks too.
    for (const char *text : {"255.255.255.0", "255.255.252.0", "255.0.0.0", "255.255.255.255", "0.0.0.0"})
        EXPECT_TRUE(Validator::validateSubnetMask(text)) << text;
    for (const char *text : {"", "255.0.255.0", "0.255.255.255", "255.255.255.1", "255.255.256.0"})
        EXPECT_FALSE(Validator::validateSubnetMask(text)) << text;
}

TEST(Validator, APortIsFrom1To65535)
{
    for (const char *text : {"1", "80", "65535"})
        EXPECT_TRUE(Validator::validatePort(text)) << text;
    // The twenty nines overflow even 64 bits and must not wrap round into the range. The last text
    // is 80 in Arabic-Indic digits, which Unicode counts as digits but this check does not.
    for (const char *text : {"", "0", "-5", "65536", "96546", "99999", "8080a", "99999999999999999999", "1e3",
                             "+80", " 80", "80.0", "0x50", "٨٠"})
        EXPECT_FALSE(Validator::validatePort(text)) << text;
}

TEST(Validator, AWholeNumberIsDigitsAloneWithinItsRange)
{
    struct Case
    {
        const char *text;
        bool passes;
    };
    // The range is 1 to 254, both included. Leading zeros are allowed here, so 007 passes as 7,
    // while a sign, a blank, an exponent or a fraction is refused whatever its value.
    const Case cases[] = {
        {"1", true},   {"254", true}, {"007", true},  {"0", false},   {"255", false},
        {"-5", false}, {"+5", false}, {"1e3", false}, {"1.0", false}, {"", false},
        {" 5", false}, {"5 ", false}, {"0x1", false}, {"١", false},
    };
    for (const auto &[text, passes] : cases)
        EXPECT_EQ(Validator::validateWholeNumber(text, 1, 254), passes) << text;
}

TEST(Validator, AnInsteonIdIsThreePairsOfHexadecimalDigits)
{
    for (const char *text : {"1A.2B.3C", "1a.2b.3c", "00.00.01", "FF.ff.09"})
        EXPECT_TRUE(Validator::validateInsteonId(text)) << text;
    // The dots are required and must stand after each pair: 1.A2B.3C has enough digits but the
    // wrong grouping.
    for (const char *text : {"", "ZZ.ZZ.ZZ", "1G.2B.3C", "1A2B3C", "1A.2B.3C4", "1.A2B.3C", "1A.2B..C",
                             " 1A.2B.3C", "1A:2B:3C", "1A.2B.3"})
        EXPECT_FALSE(Validator::validateInsteonId(text)) << text;
}

TEST(Validator, AHostAddressIsNoneOfTheAddressesThatNameManyOrNone)
{
    using enum Validator::AddressFault;
    struct Case
    {
        const char *address;
        const char *mask;
        Validator::AddressFault fault;
    };
    const Case cases[] = {
        {"192.168.1.40", "", None},
        {"192.168.1.40", "255.255.255.0", None},
        {"0.0.0.0", "", Unspecified},
        {"0.0.0.0", "255.255.255.0", Unspecified},
        {"255.255.255.255", "", Broadcast},
        {"255.255.255.255", "255.255.255.0", Broadcast},
        {"192.168.1.0", "", None},
        {"192.168.1.0", "255.255.255.0", SubnetItself},
        {"192.168.1.255", "255.255.255.0", SubnetBroadcast},
        {"192.168.1.255", "255.255.0.0", None},
        {"192.168.0.0", "255.255.0.0", SubnetItself},
        {"10.255.255.255", "255.0.0.0", SubnetBroadcast},
        {"192.168.1.1", "255.255.255.252", None},
        {"192.168.1.3", "255.255.255.252", SubnetBroadcast},
        // Point-to-point links and single hosts spare no address for the subnet.
        {"192.168.1.0", "255.255.255.254", None},
        {"192.168.1.1", "255.255.255.254", None},
        {"192.168.1.0", "255.255.255.255", None},
        // Only a valid mask says where the subnet ends.
        {"192.168.1.0", "255.0.255.0", None},
        // Names and IPv6 addresses are for other checks.
        {"gateway.example", "255.255.255.0", None},
        {"::", "", None},
    };
    for (const auto &[address, mask, fault] : cases)
        EXPECT_EQ(Validator::hostAddressFault(address, mask), fault) << address << " " << mask;
}

TEST(Validator, TwoAddressesShareASubnetWhereTheMaskKeepsTheSameBits)
{
    struct Case
    {
        const char *address;
        const char *other;
        const char *mask;
        bool same;
    };
    const Case cases[] = {
        {"192.168.1.40", "192.168.1.1", "255.255.255.0", true},
        {"192.168.1.40", "10.9.9.9", "255.255.255.0", false},
        {"192.168.1.40", "192.168.2.1", "255.255.255.0", false},
        {"192.168.1.40", "192.168.2.1", "255.255.0.0", true},
        {"192.168.1.40", "192.168.1.1", "", false},
        {"192.168.1.40", "router", "255.255.255.0", false},
    };
    for (const auto &[address, other, mask, same] : cases)
        EXPECT_EQ(Validator::validateSameSubnet(address, other, mask), same) << address << " " << other;
}
