// Long definitions in the PDF as poppler reads the page: every word of it,
// the definitions of 西游记 and 得 too, ends at or before the right margin.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/document/export/PdfExportFixture.h"
#include "tests/support/PageGeometry.h"
#include "tests/support/ToolRun.h"

namespace {

struct TBoxedWord {
    QString Text;
    double Right = 0;
};

class DefinitionMarginPdfTest : public PdfExportTest {
protected:
    // A4, the right margin at 538 points.
    static constexpr double Margin = 595 - 57;

    void SetUp() override
    {
        PdfExportTest::SetUp();
        SetPageGeometry(Doc().PageLayout, {.Width = 595, .Height = 842, .Top = 72, .Bottom = 72, .Left = 57,
                                           .Right = 57, .Header = 36, .Footer = 36});
        // Definitions in 12 points, as wide as the user's: the two long
        // ones are wider than the line.
        for (TBWFont& font : Doc().DefaultFonts[dfDefinition])
            font.Size = 12;
        for (TBWParStyle& style : Doc().ParStyles)
            for (TBWFont& font : style.DefFontDef)
                font.Size = 12;
        Doc().DefLanguages[0] = u"English"_s;
        Doc().OutputChars = 1;
        Doc().OutputRom = rsPinyinMarks;
        Doc().OutputDefLang = 1;
        const struct {
            const char16_t* Chars;
            const char* Pinyin;
            const char16_t* Definition;
        } words[] = {
            {u"我", "wo3", u"I; me"},
            {u"看了", "kan4 le5", u"saw"},
            {u"西游记", "Xi1 you2 Ji4",
             u"Journey to the West, Ming dynasty novel by Wu Cheng'en 吴承恩 (吳承恩), one of the Four Classic "
             u"Novels of Chinese literature"},
            {u"写", "xie3", u"to write"},
            {u"得", "de5",
             u"structural particle: used after a verb (or adjective as main verb), linking it to following "
             u"phrase indicating effect, degree, possibility etc"},
            {u"很", "hen3", u"very"},
            {u"好", "hao3", u"good"},
        };
        for (const auto& word : words) {
            const QString chars = QString::fromUtf16(word.Chars);
            AddWord(chars, chars, QString::fromLatin1(word.Pinyin))
                ->SetDefinition(1, QString::fromUtf16(word.Definition));
        }
        W(Doc().Words.Count() - 1)->SetEndParagraph(true);
    }

    // The words of page 1 with their right edges, as pdftotext -bbox gives them.
    QList<TBoxedWord> PageWords()
    {
        const QString html = RunTool(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, PdfPath(), u"-"_s},
                                     u"poppler-utils"_s);
        static const QRegularExpression word(
            uR"re(<word xMin="[^"]*" yMin="[^"]*" xMax="([^"]*)" yMax="[^"]*">([^<]*)</word>)re"_s);
        QList<TBoxedWord> words;
        for (const QRegularExpressionMatch& match : word.globalMatch(html))
            words.append({match.captured(2), match.captured(1).toDouble()});
        return words;
    }
};

} // namespace

TEST_F(DefinitionMarginPdfTest, LongDefinitionsEndWithinTheMargin)
{
    // The settings' share (200%, 75 points), and one so wide that only the
    // margin cuts.
    for (int ratio : {200, 5000}) {
        SCOPED_TRACE(ratio);
        GetOptions()->TruncationRatio = ratio;
        Export();
        const QList<TBoxedWord> words = PageWords();
        ASSERT_FALSE(words.isEmpty());
        bool journey = false, particle = false;
        for (const TBoxedWord& word : words) {
            // A hundredth of a point for the rounding of the numbers.
            EXPECT_LE(word.Right, Margin + 0.01) << word.Text.toStdString();
            journey = journey || word.Text.startsWith(u"Journey"_s);
            particle = particle || word.Text.startsWith(u"structural"_s);
        }
        // The definitions are there, cut, not left out.
        EXPECT_TRUE(journey);
        EXPECT_TRUE(particle);
    }
}
