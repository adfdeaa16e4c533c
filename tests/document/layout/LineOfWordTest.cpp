// GetLineOfWord answers from the layout's index exactly as the walk over
// every line and every row did, on the sample lesson and on the benchmark
// document (about 60,000 words, footnotes carried to page feet), laid out
// for the page view; and after the lines or rows changed by hand.
#include <gtest/gtest.h>

#include "bench/BenchDocument.h"
#include "document/words/WordPool.h"
#include "tests/document/layout/LayoutFixture.h"
#include "tests/document/layout/LineOfWordWalk.h"
#include "tests/support/SourceFolder.h"

namespace {

class LineOfWordTest : public LayoutTest {
protected:
    void LayOutPages()
    {
        Layout();
        Doc().Paginate(-1, false, 1);
    }

    // Every Stride-th word, each line's first and last, and the indexes
    // just outside the words.
    void ExpectWalksAnswers(int Stride)
    {
        const TBWDocument& doc = Doc();
        QList<int> words = {-1, doc.Words.Count(), doc.Words.Count() + 5};
        for (int w = 0; w < doc.Words.Count(); w += Stride)
            words.append(w);
        for (const TBWLineData& line : doc.Lines)
            words << line.FirstWord << line.LastWord;
        for (int w : words) {
            ASSERT_EQ(doc.GetLineOfWord(w, true), WalkLineOfWord(doc, w, true)) << "word " << w;
            ASSERT_EQ(doc.GetLineOfWord(w, false), WalkLineOfWord(doc, w, false)) << "word " << w;
        }
    }

    // Whether some text row stands before the row of an earlier line.
    bool RowsOutOfLineOrder()
    {
        int last = -1;
        for (const TBWLineXRef& row : Doc().Rows) {
            if (row.Kind != rkLine)
                continue;
            if (row.Line < last)
                return true;
            last = row.Line;
        }
        return false;
    }
};

TEST_F(LineOfWordTest, TheSampleLessonInBothViews)
{
    ASSERT_TRUE(Doc().LoadFromFile(ProjectSourceFolder() + QStringLiteral("/tests/document/data/sample.bwdoc"), true));
    LayOutPages();
    ASSERT_GT(Doc().Lines.size(), 5);
    ExpectWalksAnswers(1);
    Doc().Paginate(300, true, 1);   // the simple view: lines, no rows
    EXPECT_TRUE(Doc().Rows.isEmpty());
    ExpectWalksAnswers(1);
}

TEST_F(LineOfWordTest, TheBenchmarkDocumentWithNotesAtPageFeet)
{
    BenchDocument::FillBenchDocument(Doc());
    LayOutPages();
    ASSERT_GT(Doc().Lines.size(), 1000);
    EXPECT_TRUE(RowsOutOfLineOrder());
    ExpectWalksAnswers(7);
    // The word pool keeps the memory of freed words for the next ones; the
    // pool's own tests count its slabs, so the large document's go back.
    const std::size_t reserve = WordPool::FreeReserve();
    WordPool::SetFreeReserve(0);
    Doc().Words.Clear();
    WordPool::ReleaseFreeSlabs();
    WordPool::SetFreeReserve(reserve);
}

// The arrays are open fields: a lookup after they were filled, emptied,
// resized or rearranged by hand sees the change.
TEST_F(LineOfWordTest, ChangesByHandAreSeen)
{
    AddPlainWords(9);
    LayOutPages();
    TBWDocument& doc = Doc();
    ExpectWalksAnswers(1);
    auto line = [](int first, int last) {
        TBWLineData l;
        l.FirstWord = first;
        l.LastWord = last;
        return l;
    };
    doc.Lines = {line(0, 3), line(-1, -1), line(4, 8)};
    doc.Rows = {{rkGapAbovePage, -1, 1, 10}, {rkLine, 2, 1, 10}, {rkLine, 0, 1, 10}};
    ExpectWalksAnswers(1);
    EXPECT_EQ(doc.GetLineOfWord(5, false), 1);
    std::swap(doc.Rows[1], doc.Rows[2]);   // in place: same size, same storage
    EXPECT_EQ(doc.GetLineOfWord(5, false), 2);
    EXPECT_EQ(doc.GetLineOfWord(1, false), 1);
    doc.Lines.append(line(9, 12));
    EXPECT_EQ(doc.GetLineOfWord(10, true), 3);
    // Lines that overlap or step back: the first line holding the word.
    doc.Lines = {line(0, 5), line(3, 8), line(1, 2)};
    ExpectWalksAnswers(1);
    doc.Lines.clear();
    EXPECT_EQ(doc.GetLineOfWord(0, true), -1);
}

}  // namespace
