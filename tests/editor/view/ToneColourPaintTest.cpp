// Tone colours as the page view paints them, read from the painted pixels:
// every letter of every syllable of a reading in its tone's colour, on the
// romanization line under the characters and as the main line alone.
#include <gtest/gtest.h>

#include "tests/editor/view/PageViewFixture.h"
#include "tests/support/ToneInk.h"

namespace {

class ToneColourPaintTest : public PageViewWindowTest {
protected:
    void ToneColouredWords(qint8 Chars)
    {
        Editor();   // the window first, as the program opens it before any word
        Doc().Words.Clear();
        for (const TToneInkWord& word : ToneInkWords) {
            const QString chars = QString::fromUtf16(word.Chars);
            AddWord(chars, chars, QString::fromLatin1(word.Mandarin));
        }
        Doc().OutputChars = Chars;
        Doc().OutputRom = rsPinyinMarks;
        Doc().OutputDefLang = -1;
        Doc().OutputToneColorsChin = true;
        Doc().OutputToneColorsRom = true;
        Doc().OutputToneColorsDef = false;
        Doc().HighlightUnchecked = false;
        Doc().ToneColorsMand = ToneInkPalette();
        Doc().SelectNone();
    }

    // Word Index's box in the viewport: its drawn width, its row's height.
    QRect WordBox(int Index)
    {
        const QRect cell = View().PageCell(RowOfWord(Index));
        const TBWWordMetrics& drawn = Doc().Words[Index]->Metrics(msDrawing);
        return QRect(cell.left() + drawn.X, cell.top(), drawn.Width, cell.height());
    }
};

TEST_F(ToneColourPaintTest, EveryLetterOfAReadingIsInItsSyllablesColour)
{
    struct TCase {
        const char* Name;
        qint8 Chars;
    };
    for (const TCase& c : {TCase{"under the characters", 1}, TCase{"as the main line", 0}}) {
        ToneColouredWords(c.Chars);
        Shown(0);
        Editor().RefreshViews(-1, false, false);
        Settle();
        const QImage image = Paint();
        for (int i = 0; i < Doc().Words.Count(); ++i) {
            const QRect box = WordBox(i);
            const QString name = QStringLiteral("%1, %2").arg(QLatin1String(c.Name), QLatin1String(ToneInkWords[i].Mandarin));
            ASSERT_TRUE(image.rect().contains(box)) << name.toStdString();
            // Plain ink in a box of coloured words is a letter left out.
            EXPECT_EQ(PlainInkPixels(image, box), 0) << name.toStdString();
            for (int tone : ToneInkWords[i].Tones)
                EXPECT_GT(InkPixels(image, box, ToneInkColour(Doc().ToneColorsMand[size_t(tone)])), 0)
                    << name.toStdString() << " tone " << tone;
        }
    }
}

} // namespace
