// The owning word list: marks, bad indexes, bulk operations and owners.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

namespace {

QStringList Texts(const TBWWordList& list)
{
    QStringList texts;
    for (const TBWWord* word : list)
        texts << word->Data.Simplified;
    return texts;
}

} // namespace

TEST_F(DocumentTest, ListOperationsAndTheirMarks)
{
    AddPlainWords(3);
    TBWWordList& list = Doc().Words;
    auto* word = new TBWWord(&list, nullptr);
    word->SetSimplified("new");
    ClearMarks();
    list.Insert(1, word);
    EXPECT_TRUE(Doc().Saved);
    EXPECT_FALSE(Doc().LayoutDirty);
    EXPECT_EQ(Texts(list), QStringList({"w0", "new", "w1", "w2"}));

    list.Delete(0);
    EXPECT_TRUE(Doc().LayoutDirty);
    EXPECT_TRUE(Doc().Saved);

    ClearMarks();
    auto* replacement = new TBWWord(&list, nullptr);
    replacement->SetSimplified("r");
    ClearMarks();
    list.SetItem(0, replacement);
    EXPECT_EQ(Texts(list), QStringList({"r", "w1", "w2"}));
    EXPECT_TRUE(Doc().Saved && !Doc().LayoutDirty);
}

TEST_F(DocumentTest, BadListIndexesNeverCrash)
{
    AddPlainWords(2);
    TBWWordList& list = Doc().Words;
    EXPECT_EQ(list.GetItem(-1), nullptr);
    EXPECT_EQ(list.GetItem(2), nullptr);
    auto* stray = new TBWWord(&list, nullptr);
    list.SetItem(2, stray);   // ignored: the word stays the caller's
    delete stray;
    list.Delete(5);
    list.CopyWordFormat(0, 7);
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(DocumentTest, BulkInsertionAndRemoval)
{
    AddPlainWords(5);
    TBWWordList& list = Doc().Words;
    QList<TBWWord*> fresh;
    for (const char* text : {"a", "b"}) {
        fresh << new TBWWord(&list, nullptr);
        fresh.back()->SetSimplified(text);
    }
    list.InsertWordsAfter(1, fresh);
    EXPECT_EQ(Texts(list), QStringList({"w0", "w1", "a", "b", "w2", "w3", "w4"}));

    ClearMarks();
    EXPECT_EQ(list.DeleteWords({6, 0, 3, 3, 99}), 3);
    EXPECT_EQ(Texts(list), QStringList({"w1", "a", "w2", "w3"}));
    EXPECT_TRUE(Doc().LayoutDirty);
    ClearMarks();
    EXPECT_EQ(list.DeleteWords({}), 0);
    EXPECT_FALSE(Doc().LayoutDirty);
}

TEST_F(DocumentTest, AWordMovedToAnotherListTakesItsOwnerAndDocument)
{
    AddPlainWords(4);
    TBWClipboard* clipboard = GetClipboardDocument();
    QList<TBWWord*> moved = Doc().Words.ExtractWords(1, 2);
    ASSERT_EQ(moved.size(), 2);
    EXPECT_TRUE(Doc().Words.ExtractWords(3, 2).isEmpty());
    clipboard->Words.InsertWordsAfter(-1, moved);
    EXPECT_EQ(moved[0]->Owner, &clipboard->Words);
    EXPECT_EQ(moved[1]->Document(), clipboard);

    TBWWord* back = clipboard->Words.ExtractWords(0, 0).first();
    Doc().Words.Add(back);
    EXPECT_EQ(back->Document(), &Doc());
    EXPECT_EQ(Texts(Doc().Words), QStringList({"w0", "w3", "w1"}));
}

TEST_F(DocumentTest, CopyWordFormatGivesTheTargetTheSourcesFormat)
{
    AddPlainWords(2);
    TBWWord* source = Doc().Words.GetItem(0);
    TBWWord* target = Doc().Words.GetItem(1);
    source->SetBold(true);
    source->SetSuperscript(true);
    source->StoreParStyleIndex(3);
    source->SetFontSizeRatio(80);
    source->SetCapitalization(capInitials);
    source->Data.FontRom.Name = "Serif";
    target->SetParOverride(0);
    Doc().Words.CopyWordFormat(0, 1);
    EXPECT_TRUE(target->Data.Bold && target->Data.Superscript);
    EXPECT_EQ(target->Data.ParStyle, 3);
    EXPECT_EQ(target->Data.ParOverride, -1);
    EXPECT_EQ(target->Data.SizePercent, 80);
    EXPECT_TRUE(target->AutoCapital);
    EXPECT_EQ(target->Data.FontRom.Name, "Serif");
}
