// The word pool: freed words are used again, and slabs wholly free go back
// to the system when a list goes, while a slab with a live word stays.
#include <gtest/gtest.h>

#include <memory>

#include "tests/document/DocumentFixture.h"

namespace {

// Words enough for several slabs of the pool.
constexpr int ManyWords = 40000;

void Fill(TBWWordList& List, int Count)
{
    for (int i = 0; i < Count; ++i) {
        auto* word = new TBWWord(&List, nullptr);
        word->SetMainText(QString::number(i));
        List.Add(word);
    }
}

// Sets the pool's reserve for one test and puts the old one back.
class TReserve {
public:
    explicit TReserve(std::size_t Bytes) : m_old(WordPool::FreeReserve()) { WordPool::SetFreeReserve(Bytes); }
    ~TReserve() { WordPool::SetFreeReserve(m_old); }

private:
    std::size_t m_old;
};

} // namespace

TEST_F(DocumentTest, WordPoolGivesBackTheSlabsOfAClosedList)
{
    // No reserve, so that a few thousand words show the release.
    const TReserve reserve(0);
    const std::size_t before = WordPool::SlabCount();
    auto list = std::make_unique<TBWWordList>(&Doc());
    Fill(*list, ManyWords);
    const std::size_t filled = WordPool::SlabCount();
    EXPECT_GT(filled, before);

    // One word kept alive in another list holds its slab.
    TBWWordList keeper(&Doc());
    keeper.InsertWordsAfter(-1, list->ExtractWords(ManyWords / 2, ManyWords / 2));
    list.reset();
    EXPECT_LT(WordPool::SlabCount(), filled);
    EXPECT_GE(WordPool::SlabCount(), 1u);
    EXPECT_EQ(keeper[0]->Data.Simplified, QString::number(ManyWords / 2));

    // The pool still hands out words after giving slabs back.
    TBWWordList again(&Doc());
    Fill(again, ManyWords);
    EXPECT_EQ(again[ManyWords - 1]->Data.Simplified, QString::number(ManyWords - 1));
    again.Clear();
    keeper.Clear();
    EXPECT_LE(WordPool::SlabCount(), filled);
}

TEST_F(DocumentTest, WordPoolKeepsItsReserve)
{
    // A reserve larger than the list: closing it gives nothing back.
    const TReserve reserve(std::size_t(64) << 20);
    auto list = std::make_unique<TBWWordList>(&Doc());
    Fill(*list, ManyWords);
    const std::size_t filled = WordPool::SlabCount();
    list.reset();
    EXPECT_EQ(WordPool::SlabCount(), filled);
}
