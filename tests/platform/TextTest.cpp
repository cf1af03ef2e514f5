/*
 * Holds the text helpers to fixed examples: hashing UTF-16 text, cleaning text that comes from a
 * peer, reading numbers, and parsing and writing XML. Each test passes literals straight to the
 * functions and compares the results, so none needs a clock, a gateway or another test to have
 * run.
 */
#include "platform/Digest.h"
#include "platform/Numbers.h"
#include "platform/PeerText.h"
#include "platform/Xml.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

// The vectors are from sha1sum.
TEST(Digest, HashesTheLowByteOfEachCodeUnit)
{
    EXPECT_EQ(sha1Text(u"abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // é is U+00E9, € is U+20AC and the emoji is the pair D83D DE00, so the bytes hashed are E9 AC
    // 3D 00.
    EXPECT_EQ(sha1Text(u"é€\U0001F600"), "f77214d687012b22f4448f329984a8ce6ca27d4e");
}

// Beyond Latin-1, characters that differ share their low byte: "中" is kept as "-".
TEST(Digest, TellsTheFirstCharacterThatItCannotKeep)
{
    ASSERT_EQ(sha1Text(u"中中"), sha1Text(u"--"));
    // The emoji comes back as a whole pair, not as half of one, and of two lost characters the
    // first is told.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {u"päss,w<&>ÿ"_qs, ""},
        {u"päss,w<&>中"_qs, u"中"_qs},
        {u"ab€中"_qs, u"€"_qs},
        {u"x\U0001F600y"_qs, u"\U0001F600"_qs},
    };
    for (const auto &[text, unkept] : cases)
        EXPECT_EQ(unkeptByDigest(text), unkept) << text;
}

TEST(PeerText, IsOneLineOfPrintableTextThatReordersNothingAroundIt)
{
    // Breaks and tabs turn into a space, "\r\n" into just one; other controls and lone surrogates
    // turn into U+FFFD, one for one. Markup passes through unescaped.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {u"Küche <b>&amp;</b> 中 \U0001F600"_qs, u"Küche <b>&amp;</b> 中 \U0001F600"_qs},
        {u"Line one\nLine two\r\nthree\rfour\tfive"_qs, u"Line one Line two three four five"_qs},
        {u"a\u2028b\u2029c\u0085d\ve\ff"_qs, u"a b c d e f"_qs},
        {u"bell\u0007 nul\u0000 del\u007F c1\u009B"_qs, u"bell\uFFFD nul\uFFFD del\uFFFD c1\uFFFD"_qs},
        {u"evil.exe\u202Egnp."_qs, u"evil.exe\uFFFDgnp."_qs},
        {u"\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069"_qs, QString(8, QChar(0xFFFD))},
        // Marks and letters of either direction are text, not controls.
        {u"\u05E9\u05DC\u05D5\u05DD\u200F 12"_qs, u"\u05E9\u05DC\u05D5\u05DD\u200F 12"_qs},
        {"lone " + QString(QChar(0xD800)) + " end " + QChar(0xDC00) + QChar(0xFFFF),
         u"lone \uFFFD end \uFFFD\uFFFD"_qs},
    };
    for (const auto &[text, shown] : cases)
        EXPECT_EQ(peerText(text), shown) << text;
}

TEST(Numbers, ReadsLeadingDigitsOrTheWholeText)
{
    EXPECT_EQ(leadingInteger(u" -12 V"), -12);
    EXPECT_EQ(leadingInteger(u"0x1F90]", 16), 8080);
    EXPECT_EQ(leadingInteger(u"1F"), 1);
    // Twenty nines exceed 64 bits and give no value, neither a wrapped nor a clamped one.
    for (const QString text : {"", "-", "V12", "99999999999999999999"})
        EXPECT_EQ(leadingInteger(text), std::nullopt) << text;
    EXPECT_EQ(wholeInteger(u"12 V"), std::nullopt);
    EXPECT_EQ(wholeNumber(u"inf"), std::nullopt);
}

TEST(Xml, AcceptsOnlyOneWellFormedRoot)
{
    EXPECT_EQ(XmlElement::parse("<?xml version='1.0'?>\n<a><b> x </b></a>\n").child("b").text(), "x");
    for (const char *document : {"", "text", "<a>", "<a/><b/>", "<a/>text", "<a></b>"})
        EXPECT_FALSE(XmlElement::parse(document)) << document;
}

TEST(Xml, WritesAnyTextSoThatItReadsBack)
{
    XmlElement root = XmlElement::create("a");
    // XML 1.0 cannot hold U+0001, NUL, a lone surrogate or U+FFFF, so these are lost; the final
    // "!" shows that nothing is cut off at the NUL.
    root.appendChild("b", QString("</b>&\"\x01\U0001F600") + QChar(0) + QChar(0xD800) + QChar(0xFFFF) + "!");
    EXPECT_EQ(XmlElement::parse(root.toString().toUtf8()).child("b").text(), "</b>&\"\U0001F600!");
}

TEST(Xml, SurvivesDeepNesting)
{
    // Code that recursed once per level could run out of stack here, in parsing, cloning or
    // searching alike. The root is not its own descendant, hence 199,999.
    const XmlElement root =
        XmlElement::parse(QByteArray("<a>").repeated(200'000) + QByteArray("</a>").repeated(200'000));
    EXPECT_EQ(root.clone().descendants("a").size(), 199'999);
}

} // namespace
