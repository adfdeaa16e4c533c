// Laying out from the change: after each kind of edit the lines, pages and
// rows of a layout from the change are those of a layout of every line,
// and the lines the change does not reach are kept, not made again.
#include <gtest/gtest.h>

#include "tests/document/layout/LayoutFixture.h"

namespace {

struct TEditCase {
    const char* Name;
    void (*Edit)(TBWDocument& Doc);
    bool KeepsFirstAndLastLine;   // the change reaches neither (the pages may move)
};

// The first word of paragraph p (of 3 + p % 7 words each).
int ParStart(int p)
{
    int word = 0;
    for (int i = 0; i < p; ++i)
        word += 3 + i % 7;
    return word;
}

// What the editor's refresh does: the changed words measured, then the
// layout from the change.
void Refresh(TBWDocument& Doc, TCanvas& Canvas)
{
    Doc.LayoutDocument(false, -1, 1, &Canvas, 1.0f, false, false);
    Doc.PaginateFrom(-1, -1, false);
}

// Pages of 300 x 300 points (400 x 400 units), 17 lines of 18 units each;
// 60 paragraphs of 3 to 9 words of 1 to 3 ideographs, most of them on two
// lines; a footnote (paragraph 21) to a source in paragraph 20.
class LayoutFromChangeTest : public LayoutTest, public testing::WithParamInterface<TEditCase> {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        SmallCharPages();
        Doc().NotesAtPageBottom = true;
        Doc().ParStyles[4].ParagraphType = ptFootnote;
        for (int p = 0; p < 60; ++p) {
            const int words = 3 + p % 7;
            for (int w = 0; w < words; ++w) {
                TBWWord* word = AddWord(QString(1 + (p + w) % 3, QChar(0x5929 + w)));
                if (p == 20 && w == 1)
                    word->SetFootnoteSource(true);
                if (p == 21)
                    word->SetParStyleIndex(4);
            }
            W(Doc().Words.Count() - 1)->SetEndParagraph(true);
        }
        Layout();
        Doc().Paginate(-1, false, 1);
    }

    QList<int> WordXs()
    {
        QList<int> xs;
        for (const TBWWord* word : Doc().Words)
            xs.append(word->LayoutMetrics->X);
        return xs;
    }
};

TBWWord* WordAt(TBWDocument& Doc, int Index)
{
    return Doc.Words[Index];
}

void SetText(TBWDocument& Doc, int Index, int Length)
{
    WordAt(Doc, Index)->SetMainText(QString(Length, QChar(0x5730)));
}

const TEditCase EditCases[] = {
    {"Typing", [](TBWDocument& d) { SetText(d, ParStart(30) + 1, 6); }, true},
    {"Delete", [](TBWDocument& d) { d.Words.Delete(ParStart(30) + 2); }, true},
    {"ParagraphBreak", [](TBWDocument& d) { WordAt(d, ParStart(31) + 3)->SetEndParagraph(true); }, true},
    {"ParagraphJoin", [](TBWDocument& d) { WordAt(d, ParStart(31) - 1)->SetEndParagraph(false); }, true},
    {"TallerLine", [](TBWDocument& d) { WordAt(d, ParStart(25) + 1)->SetFontSizeRatio(300); }, true},
    {"LastPage", [](TBWDocument& d) { d.Words.Delete(d.Words.Count() - 2); }, false},
    {"PageBreakMoved",
     [](TBWDocument& d) {
         for (int i = 0; i < 40; ++i)
             d.Words.Insert(ParStart(3), new TBWWord(&d.Words, WordAt(d, 1)));
     },
     true},
    {"PageBreakSet", [](TBWDocument& d) { WordAt(d, ParStart(12) + 1)->SetPageBreak(true); }, true},
    {"FootnoteGrows", [](TBWDocument& d) { SetText(d, ParStart(21), 14); }, true},
    {"ParagraphOverride", [](TBWDocument& d) { d.GetWordParStylePtr(ParStart(33))->SpaceAbove = 40; }, true},
    {"FirstParagraph", [](TBWDocument& d) { SetText(d, 0, 20); }, false},
};

}  // namespace

TEST_P(LayoutFromChangeTest, LaysOutAsTheWholeDocument)
{
    TBWDocument& doc = Doc();
    ASSERT_GT(doc.GetPageCount(), 4);
    if (QLatin1String(GetParam().Name) == QLatin1String("ParagraphOverride")) {
        // The override is made first; then only its record changes.
        doc.EnsureParOverride(ParStart(33));
        Refresh(doc, Canvas);
    }
    // A mark the layout itself never writes: a line made again loses it.
    doc.Lines.first().ViewTop = -7;
    doc.Lines.last().ViewTop = -7;
    GetParam().Edit(doc);
    Refresh(doc, Canvas);
    const QList<TBWLineData> lines = doc.Lines;
    const QList<TBWLineXRef> rows = doc.Rows;
    const QList<int> xs = WordXs();
    EXPECT_EQ(lines.first().ViewTop == -7 && lines.last().ViewTop == -7, GetParam().KeepsFirstAndLastLine);
    doc.Paginate(-1, false, 1);
    EXPECT_EQ(WordXs(), xs);
    ASSERT_EQ(lines.size(), doc.Lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        TBWLineData line = lines[i];
        line.ViewTop = 0;
        EXPECT_EQ(line, doc.Lines[i]) << "line " << i;
    }
    EXPECT_EQ(rows, doc.Rows);
}

INSTANTIATE_TEST_SUITE_P(Edits, LayoutFromChangeTest, testing::ValuesIn(EditCases),
                         [](const testing::TestParamInfo<TEditCase>& info) { return std::string(info.param.Name); });
