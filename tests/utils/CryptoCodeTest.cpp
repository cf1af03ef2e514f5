/*
 * Checks encryption and decryption against fixed pairs of text and cipher, and the refusal of
 * input that does not decrypt.
 */
#include "utils/CryptoCode.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(CryptoCode, MatchesVectorsMadeWithOpenSsl)
{
    const struct
    {
        QString key, text, cipher;
    } cases[] = {
        {"a1b2c3d", "", "Oa8p1gsyI98="},
        {"a1b2c3d", "12345678", "WDHQYND3Siw5rynWCzIj3w=="},
        {"133457799BBCDFF1", "pässwörd €", "GXwy8KIcakF/8VjZa5LYNQ=="},
        {"0", "weak key", "pR3RBKBgwIx+QigidzZmwA=="},
    };
    // Each pair is checked in both directions, with a new object each time, so no result depends
    // on an earlier call.
    for (const auto &[key, text, cipher] : cases) {
        EXPECT_EQ(CryptoCode(key).encrypt(text), cipher);
        EXPECT_EQ(CryptoCode(key).decrypt(cipher), text);
    }
}

TEST(CryptoCode, RefusesWhatItDidNotEncrypt)
{
    const CryptoCode code("a1b2c3d");
    // The last text is a proper cipher made with another key, which must give no value rather than
    // garbage.
    for (const QString &text : QStringList{"", "not Base64!", "QUJD", CryptoCode("ffee").encrypt("secret")})
        EXPECT_EQ(code.decrypt(text), std::nullopt) << text;
}
