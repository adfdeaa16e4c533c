#include <gtest/gtest.h>

#include "tests/foundation/TextCases.h"

#include "foundation/romanization/PinyinTextFiles.h"
#include "foundation/romanization/RomanizationChars.h"

TEST(StripToneMark, Letters)
{
    // The three flags act independently: the first lowers the case, the second keeps the dots of ü
    // and the third reads v as ü. With the last two set, V therefore becomes Ü.
    EXPECT_EQ(StripToneMark(u'ǚ', false, false, false), u'u');
    EXPECT_EQ(StripToneMark(u'ǚ', false, true, false), u'ü');
    EXPECT_EQ(StripToneMark(u'Ǜ', false, true, false), u'Ü');
    EXPECT_EQ(StripToneMark(u'v', false, false, false), u'v');
    EXPECT_EQ(StripToneMark(u'v', false, false, true), u'u');
    EXPECT_EQ(StripToneMark(u'V', false, true, true), u'Ü');
    EXPECT_EQ(StripToneMark(u'Ǹ', true, false, false), u'n');
    EXPECT_EQ(StripToneMark(u'Ǹ', false, false, false), u'N');
    EXPECT_EQ(StripToneMark(u'Ă', true, false, false), u'a');
    EXPECT_EQ(StripToneMark(QChar(0x0301), false, false, false), u' ');
    EXPECT_EQ(StripToneMark(QChar(0x02C7), false, false, false), u' ');
    EXPECT_EQ(StripToneMark(u'é', false, false, false), u'e');
    EXPECT_EQ(StripToneMark(u'ç', false, false, false), u'ç');
    EXPECT_EQ(StripToneMark(u'Q', true, false, false), u'q');
}

TEST(StripToneMark, InPlaceLeavesNullAlone)
{
    // Both a null pointer and a null character must be accepted; the latter stays null and does
    // not turn into a space.
    StripToneMarkInPlace(nullptr, false, false);
    QChar nul;
    StripToneMarkInPlace(&nul, false, true);
    EXPECT_TRUE(nul.isNull());
    QChar ch(u'Ǒ');
    StripToneMarkInPlace(&ch, false, false);
    EXPECT_EQ(ch, u'O');
}

TEST(RomanizationChars, AnsiMaps)
{
    EXPECT_EQ(RomCharToAnsi(QChar(0x1F)), u'?');
    EXPECT_EQ(RomCharToAnsi(u'a'), u'a');
    EXPECT_EQ(RomCharToAnsi(QChar(0x7F)), QChar(0x7F));
    EXPECT_EQ(RomCharToAnsi(QChar(0x00B7)), u'|');
    EXPECT_EQ(RomCharToAnsi(QChar(0x30FB)), u'|');
    EXPECT_EQ(RomCharToAnsi(QChar(0x2025)), u'~');
    EXPECT_EQ(RomCharToAnsi(QChar(0x2010)), u'-');
    EXPECT_EQ(RomCharToAnsi(u'ü'), u'?');

    EXPECT_EQ(AnsiCharToRom(u'~'), QChar(0x2026));
    EXPECT_EQ(AnsiCharToRom(u'|'), QChar(0x00B7));
    EXPECT_EQ(AnsiCharToRom(QChar(0x2026)), QChar(0x2026));
    EXPECT_EQ(AnsiCharToRom(u'b'), u'b');
    EXPECT_EQ(AnsiCharToRom(QChar(0x0A)), u'?');
    EXPECT_EQ(AnsiCharToRom(u'é'), u'?');
}

TEST(RomanizationChars, RomToAnsiText)
{
    QString out;
    RomToAnsiText(QStringLiteral("Lü3"), 1, out);
    EXPECT_EQ(out, u"Lv3");
    RomToAnsiText(QStringLiteral("Lü3"), 21, out);
    EXPECT_EQ(out, u"Lü3");
    RomToAnsiText(QStringLiteral("Lǘ"), 1, out);
    EXPECT_EQ(out, u"L?");
    RomToAnsiText(QStringLiteral("ǚ"), 1, out);
    EXPECT_EQ(out, u"ǚ");
    // The first character is never mapped; ü only after l or n.
    RomToAnsiText(QStringLiteral("·xü·"), 2, out);
    EXPECT_EQ(out, u"·xü|");
}

TEST(PinyinTextFiles, Import)
{
    // A space before a capitalized syllable starts a new word and becomes an underscore, but the
    // single letters in "O K" keep theirs.
    ExpectEach({
                   {u"Bei3 jing1 Da4 xue2", u"Bei3 jing1_Da4 xue2"},
                   {u"ka3 la1 O K", u"ka3 la1 O K"},
                   {u"nu:3 ren2", u"nv3 ren2"},
                   {u"NU:3", u"Nv3"},
                   {u"lü4 cha2", u"lv4 cha2"},
                   {u"A A zhi4", u"A A zhi4"},
                   {u"Ma3 ke4 · Tu3 wen1", u"Ma3 ke4 |_Tu3 wen1"},
                   {u"xi1 Ao4 Men2", u"xi1_Ao4_Men2"},
                   // What is left outside ASCII: a stray mark is '?', a first character '.'.
                   {u"xǎ1", u"x?1"},
                   {u"ǎ1", u".1"},
                   {u"中 guo2", u". guo2"},
               },
               PinyinForImport);
}

TEST(PinyinTextFiles, Export)
{
    // Underscores and hyphens both become spaces, so word boundaries cannot be recovered from the
    // exported text except through capitals.
    QByteArray out;
    PinyinForExport("nv3_ren2-jia1", out);
    EXPECT_EQ(out, "nu:3 ren2 jia1");
    PinyinForExport("LV4", out);
    EXPECT_EQ(out, "Lu:4");
    PinyinForExport("", out);
    EXPECT_EQ(out, "");
}
