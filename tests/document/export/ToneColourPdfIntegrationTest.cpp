// Tone colours in the PDF export as poppler draws the page: every letter of
// every syllable of a reading in its tone's colour.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/document/export/PdfExportFixture.h"
#include "tests/support/ToneInk.h"
#include "tests/support/ToolRun.h"

namespace {

class ToneColourPdfTest : public PdfExportTest {
protected:
    // Page 1 as pdftoppm draws it.
    QImage DrawnPage()
    {
        const QString prefix = Dir.filePath(u"page"_s);
        RunTool(u"pdftoppm"_s, {u"-r"_s, u"150"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, u"-singlefile"_s, PdfPath(), prefix},
                u"poppler-utils"_s);
        return QImage(prefix + u".png"_s);
    }
};

TEST_F(ToneColourPdfTest, EveryLetterOfAReadingIsInItsSyllablesColour)
{
    for (const TToneInkWord& word : ToneInkWords) {
        const QString chars = QString::fromUtf16(word.Chars);
        AddWord(chars, chars, QString::fromLatin1(word.Mandarin));
    }
    Doc().OutputChars = 1;
    Doc().OutputRom = rsPinyinMarks;
    Doc().OutputDefLang = -1;
    Doc().OutputToneColorsChin = true;
    Doc().OutputToneColorsRom = true;
    Doc().HighlightUnchecked = false;
    Doc().ToneColorsMand = ToneInkPalette();
    // No header or footer: every ink on the page belongs to the words.
    for (int kind = 0; kind < PageKindCount; ++kind) {
        Doc().SetHeaderText(kind, QString());
        Doc().SetFooterText(kind, QString());
    }
    Export();
    const QImage page = DrawnPage();
    ASSERT_FALSE(page.isNull());
    // Plain ink on a page of coloured words is a letter left out.
    EXPECT_EQ(PlainInkPixels(page, page.rect()), 0);
    for (int tone = 1; tone <= 5; ++tone)
        EXPECT_GT(InkPixels(page, page.rect(), ToneInkColour(Doc().ToneColorsMand[size_t(tone)])), 0) << "tone " << tone;
}

} // namespace
