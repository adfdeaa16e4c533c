// Mending the text maps of CJK fonts: radicals that share a glyph with a
// unified ideograph map to the ideograph.
#include <gtest/gtest.h>

#include "platform/pdf/PdfTextMaps.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

TEST(PdfTextMapsTest, RadicalsAndStrokesGiveTheirUnifiedIdeograph)
{
    const struct {
        char32_t Code;
        char32_t Ideograph;
    } cases[] = {{0x2F00, 0x4E00},   // KANGXI RADICAL ONE
                 {0x2F08, 0x4EBA},   // KANGXI RADICAL MAN
                 {0x2E8C, 0x5C0F},   // first of a range
                 {0x2E8D, 0x5C0F},   // last of a range
                 {0x31D2, 0x4E3F},   // a stroke
                 {0x4E00, 0x4E00},   // an ideograph stays
                 {0x41, 0x41},
                 {0x2E80, 0x2E80}};  // a radical without an equivalent
    for (const auto& c : cases)
        EXPECT_EQ(EquivalentUnifiedIdeograph(c.Code), c.Ideograph) << std::hex << quint32(c.Code);
}

TEST(PdfTextMapsTest, BothEntryFormsAreMendedAndTheRestKept)
{
    const QByteArray map = "/CIDInit /ProcSet findresource begin\n"
                           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
                           "2 beginbfrange\n"
                           "<0001> <0003> [<0041> <2F00> <2F08004E>]\n"
                           "<0010> <0011> <2F08>\n"
                           "endbfrange\n"
                           "1 beginbfchar\n<0020> <D840DC00>\nendbfchar\n"
                           "endcmap\nend end\n";
    const QByteArray mended = MendRadicalsInTextMap(map);
    EXPECT_EQ(mended, QByteArray("/CIDInit /ProcSet findresource begin\n"
                                 "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
                                 "6 beginbfchar\n"
                                 "<0001> <0041>\n<0002> <4E00>\n<0003> <4EBA004E>\n"
                                 "<0010> <4EBA>\n<0011> <513F>\n"
                                 "<0020> <D840DC00>\n"
                                 "endbfchar\n"
                                 "\nendcmap\nend end\n"));
}

TEST(PdfTextMapsTest, AMapWithoutRadicalsIsLeftAlone)
{
    EXPECT_TRUE(MendRadicalsInTextMap("1 beginbfchar\n<0001> <4E00>\nendbfchar\n").isEmpty());
    EXPECT_TRUE(MendRadicalsInTextMap("no map at all").isEmpty());
}

// A glyph that Noto CJK shares between ⼾ (KANGXI RADICAL DOOR) and an
// ideograph gives back the ideograph drawn: 户 in the simplified cut, 戶 in
// the traditional one (Unicode's table names 戶 for both); a radical the
// document holds itself stays, and a face nothing was drawn in keeps the
// table's answer.
TEST(PdfTextMapsTest, AGlyphGivesBackTheCharacterDrawnWithIt)
{
    const QFont simplified(u"Noto Sans CJK SC"_s), traditional(u"Noto Sans CJK TC"_s);
    const QByteArray simplifiedName = PdfFontName(QRawFont::fromFont(simplified));
    const QByteArray traditionalName = PdfFontName(QRawFont::fromFont(traditional));
    ASSERT_FALSE(simplifiedName.isEmpty());
    ASSERT_NE(simplifiedName, traditionalName);
    const QByteArray map = "1 beginbfchar\n<0001> <2F3E>\nendbfchar\n";
    const struct {
        const char16_t* Drawn;
        QByteArray Font;
        QByteArray Mended;   // empty: the map stays
    } cases[] = {
        {u"用户", simplifiedName, "1 beginbfchar\n<0001> <6237>\nendbfchar\n\n"},
        {u"用戶", traditionalName, "1 beginbfchar\n<0001> <6236>\nendbfchar\n\n"},
        {u"\u2F3E", simplifiedName, ""},
        {u"用户", "NoSuchFont-Regular", "1 beginbfchar\n<0001> <6236>\nendbfchar\n\n"},
    };
    for (const auto& c : cases) {
        TPdfDrawnText drawn;
        drawn.Add(c.Font == traditionalName ? traditional : simplified, QString::fromUtf16(c.Drawn));
        EXPECT_EQ(MendTextMapFromDrawing(map, drawn.Glyphs(), c.Font), c.Mended) << c.Font.constData();
    }
}
