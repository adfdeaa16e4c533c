// The owning word list: marks, bad indexes, bulk operations and owners.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "tests/document/DocumentFixture.h"

namespace {

// These tests put the words of a document's own list through its single, bulk and format
// operations and compare the resulting texts, owners and marks. Most build the list with
// AddPlainWords, whose words read w0, w1 and so on, and read it back as a string list. ClearMarks
// resets the change marks shared by the document and its words, so it has to run after the setup
// and right before the call under test, or the setup's own marks would be measured. Words made
// with new belong to the test until a list accepts them.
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
    // SetSimplified on the new word leaves marks of its own, so they are cleared here and the next
    // checks see only what Insert does.
    ClearMarks();
    list.Insert(1, word);
    EXPECT_TRUE(Doc().Saved);
    EXPECT_FALSE(Doc().LayoutDirty);
    EXPECT_EQ(Texts(list), QStringList({"w0", "new", "w1", "w2"}));

    // Removes w0. The layout mark goes on while Saved stays true, so Delete reports less than a
    // word's text setter, which also turns Saved off.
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

// With two words the valid indexes are 0 and 1, so 2 is the first one past the end. Reads outside
// the range give nullptr, and changes outside it leave the list as it was.
TEST_F(DocumentTest, BadListIndexesNeverCrash)
{
    AddPlainWords(2);
    TBWWordList& list = Doc().Words;
    EXPECT_EQ(list.GetItem(-1), nullptr);
    EXPECT_EQ(list.GetItem(2), nullptr);
    auto* stray = new TBWWord(&list, nullptr);
    list.SetItem(2, stray);   // ignored: the word stays the caller's
    // This is correct only because SetItem refused the word. Had the list taken it, the word would
    // be freed a second time with the list.
    delete stray;
    list.Delete(5);
    // The source index 0 is valid and the target 7 is not; one bad index is enough to make the
    // call do nothing.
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
    // The index names the word to insert behind, so a and b land at positions 2 and 3, in the
    // order they have in fresh.
    list.InsertWordsAfter(1, fresh);
    EXPECT_EQ(Texts(list), QStringList({"w0", "w1", "a", "b", "w2", "w3", "w4"}));

    ClearMarks();
    // The indexes may be unsorted, repeated or out of range, and they refer to positions before
    // any removal. Here 0, 3 and 6 are w0, b and w4; the second 3 and the 99 are not counted, so
    // the result is 3.
    EXPECT_EQ(list.DeleteWords({6, 0, 3, 3, 99}), 3);
    EXPECT_EQ(Texts(list), QStringList({"w1", "a", "w2", "w3"}));
    EXPECT_TRUE(Doc().LayoutDirty);
    ClearMarks();
    // An empty request returns 0 and must not ask for a new layout.
    EXPECT_EQ(list.DeleteWords({}), 0);
    EXPECT_FALSE(Doc().LayoutDirty);
}

// Words move between lists as the same objects, with no copy made. ExtractWords takes the first
// and last index, both included, and the receiving list then sets Owner, from which Document
// follows.
TEST_F(DocumentTest, AWordMovedToAnotherListTakesItsOwnerAndDocument)
{
    AddPlainWords(4);
    TBWClipboard* clipboard = GetClipboardDocument();
    QList<TBWWord*> moved = Doc().Words.ExtractWords(1, 2);
    ASSERT_EQ(moved.size(), 2);
    // After the extraction only w0 and w3 are left, so this range is both reversed and beyond the
    // end. It gives an empty list and removes nothing.
    EXPECT_TRUE(Doc().Words.ExtractWords(3, 2).isEmpty());
    // An index of -1 puts the words before the first one, which is why the extraction of 0 to 0
    // below gets w1 back.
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
    source->Data.FontRom.Edit([](TBWFont& f) { f.Name = "Serif"; });
    // Gives the target an override that the source lacks, so that the -1 expected below proves the
    // copy replaces it and does not just leave the default in place.
    target->SetParOverride(0);
    Doc().Words.CopyWordFormat(0, 1);
    EXPECT_TRUE(target->Data.Bold && target->Data.Superscript);
    EXPECT_EQ(target->Data.ParStyle, 3);
    EXPECT_EQ(target->Data.ParOverride, -1);
    EXPECT_EQ(target->Data.SizePercent, 80);
    // AutoCapital sits on the word and not in Data. The source was given capInitials only, so the
    // copy has to bring this flag along with the capitalization.
    EXPECT_TRUE(target->AutoCapital);
    EXPECT_EQ(target->Data.FontRom->Name, "Serif");
}

// The one-step word with a format equals a new word given the format by
// CopyWordFormat: its fields, and the marks on the document.
TEST_F(DocumentTest, AWordMadeWithAFormatEqualsANewWordGivenIt)
{
    struct TFormatCase {
        const char* Name;
        std::function<void(TBWWord&)> Set;
    };
    // Some cases write to Data directly to get states the setters would refuse: bold together with
    // italic, or a size of 5000 where SetFontSizeRatio stops at 1000. The two ways of making the
    // word must agree on these too.
    const TFormatCase cases[] = {
        {"defaults", [](TBWWord&) {}},
        {"bold", [](TBWWord& w) { w.SetBold(true); }},
        {"bold and italic as stored", [](TBWWord& w) { w.Data.Bold = w.Data.Italic = true; }},
        {"superscript, capitals", [](TBWWord& w) { w.SetSuperscript(true); w.SetCapitalization(capInitials); }},
        {"automatic capital", [](TBWWord& w) { w.SetAutoCapital(true); }},
        {"size beyond the range", [](TBWWord& w) { w.Data.SizePercent = 5000; }},
        {"style and override", [](TBWWord& w) { w.StoreParStyleIndex(0); w.SetParOverride(2); }},
        {"style beyond the document's", [](TBWWord& w) { w.StoreParStyleIndex(99); }},
        {"reference, segmented", [](TBWWord& w) { w.SetIsReference(true); w.SetSegmented(true); }},
        {"fonts", [](TBWWord& w) { w.Data.FontRom.Edit([](TBWFont& f) { f.Name = "Serif"; }); w.Data.FontDef.Edit([](TBWFont& f) { f.Size = 9; }); }},
    };
    for (const TFormatCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Doc().Words.Clear();
        TBWWord* source = AddWord(u"中文"_s, u"中文"_s, "zhong1 wen2");
        // The entry, the tabs and the bookmark are not format. They are set on the source so that
        // the checks below can show neither new word picks them up.
        source->SetEntryID(4);
        source->SetTabsBefore(2);
        source->Range.Edit().BookmarkName = "here";
        c.Set(*source);

        ClearMarks();
        auto* slow = new TBWWord(source->Owner, nullptr);
        TBWWordList::CopyWordFormat(*source, *slow);
        // The marks of the two-step way are saved before ClearMarks wipes them. They cover the
        // creation of the word as well as the copy, since NewWithFormatOf does both in one call.
        const bool saved = Doc().Saved, layout = Doc().LayoutDirty, links = Doc().LinksDirty;
        ClearMarks();
        TBWWord* fast = TBWWord::NewWithFormatOf(*source);
        EXPECT_EQ(Doc().Saved, saved);
        EXPECT_EQ(Doc().LayoutDirty, layout);
        EXPECT_EQ(Doc().LinksDirty, links);

        for (const TBWWord* w : {slow, fast}) {
            EXPECT_EQ(w->Owner, source->Owner);
            EXPECT_TRUE(w->Changed);
            EXPECT_TRUE(w->YiBuPending);
            EXPECT_TRUE(w->Data.Simplified.isEmpty() && w->Data.MandarinReading.isEmpty());
            EXPECT_EQ(w->Data.EntryID, -1);
            EXPECT_EQ(w->Data.TabsBefore, 0);
            EXPECT_FALSE(w->Range->HasBookmark());
        }
        const TBWWordData &a = slow->Data, &b = fast->Data;
        EXPECT_EQ(fast->AutoCapital, slow->AutoCapital);
        EXPECT_EQ(std::tuple(a.ParStyle, a.ParOverride, a.SizePercent, a.Capitalization),
                  std::tuple(b.ParStyle, b.ParOverride, b.SizePercent, b.Capitalization));
        EXPECT_EQ(std::tuple(a.Bold, a.Italic, a.Superscript, a.IsReference, a.Segmented),
                  std::tuple(b.Bold, b.Italic, b.Superscript, b.IsReference, b.Segmented));
        EXPECT_TRUE(a.FontSimp == b.FontSimp && a.FontTrad == b.FontTrad && a.FontRom == b.FontRom &&
                    a.FontDef == b.FontDef);
        // Both words name the list as Owner but were never added to it, so the test has to free
        // them.
        delete slow;
        delete fast;
    }
}

// The checked count the status bar shows is kept through every list
// operation and mark change, and always equals a fresh count.
TEST_F(DocumentTest, TheCheckedCountFollowsEveryChange)
{
    AddPlainWords(6);
    TBWWordList& list = Doc().Words;
    // Counts by walking the list, independent of the number that the list keeps.
    auto fresh = [](const TBWWordList& words) {
        int n = 0;
        for (const TBWWord* word : words)
            n += word->Data.Checked ? 1 : 0;
        return n;
    };
    // The word is checked while it names the list as owner but is not yet in it. Counting it both
    // at the mark and at the insertion would give one too many.
    auto checkedWord = [&] {
        auto* word = new TBWWord(&list, nullptr);
        word->SetChecked(true);
        return word;
    };
    TBWDocument other;
    // The steps run in order on the same list, each starting from what the last one left. Over the
    // first six the count goes 3, 4, 5, 5, 4, 5: the deleted word is the unchecked w0, and the
    // replacements swap a checked word for an unchecked one and back.
    const struct {
        const char* Name;
        std::function<void()> Change;
    } steps[] = {
        {"marks", [&] { list[1]->SetChecked(true), list[2]->SetChecked(true), list[3]->SetChecked(true); }},
        {"insert", [&] { list.Insert(0, checkedWord()); }},
        {"add", [&] { list.Add(checkedWord()); }},
        {"delete", [&] { list.Delete(1); }},
        {"replace", [&] { list.SetItem(0, new TBWWord(&list, nullptr)); }},
        {"replace with checked", [&] { list.SetItem(0, checkedWord()); }},
        {"copies", [&] { list.InsertCopiesAfter(2, list, 0, 3); }},
        {"bulk insert", [&] { list.InsertWordsAfter(-1, {checkedWord(), checkedWord()}); }},
        {"bulk delete", [&] { list.DeleteWords({0, 2, 3}); }},
        {"unmark", [&] { list[1]->SetChecked(false); }},
        {"extract", [&] { other.Words.InsertWordsAfter(-1, list.ExtractWords(0, 2)); }},
        {"clear", [&] { list.Clear(); }},
    };
    // Both lists are compared after each step, since the extraction lowers one count and raises
    // the other.
    for (const auto& step : steps) {
        step.Change();
        EXPECT_EQ(list.CheckedCount(), fresh(list)) << step.Name;
        EXPECT_EQ(other.Words.CheckedCount(), fresh(other.Words)) << step.Name;
    }
}
