// The two documents, freeing them, the hand-over of dictionary changes
// and the word-frequency count.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

// Follows the current and the clipboard document from creation on demand to release, then checks
// what a dictionary change, a frequency count and an editor-services hook do to the state they
// leave behind. Dictionary entry numbers are cleared lazily, when a document is next accessed, so
// a call to Doc() can itself alter words. Frequencies work the other way: they stay as counted
// until a recount is asked for.
TEST_F(DocumentTest, AccessorsCreateOnceAndFreeDocumentsStartsAfresh)
{
    TBWDocument* current = GetCurrentDocument();
    EXPECT_EQ(GetCurrentDocument(), current);
    TBWClipboard* clipboard = GetClipboardDocument();
    EXPECT_NE(static_cast<TBWDocument*>(clipboard), current);
    AddPlainWords(3);
    // Both pointers above dangle from here on, so the next line fetches the document again.
    FreeDocuments();
    EXPECT_EQ(GetCurrentDocument()->Words.Count(), 0);
}

TEST_F(DocumentTest, AfterADictionaryChangeTheNextAccessClearsTheEntryNumbers)
{
    FillDictionary({{u"书"_qs, u"書"_qs, "shu1", "syu1", {Def("book")}}});
    AddPlainWords(2);
    // The clipboard document needs a word of its own, since one dictionary change has to reach
    // both documents.
    GetClipboardDocument()->Words.Add(new TBWWord(&GetClipboardDocument()->Words, nullptr));
    for (TBWDocument* doc : {GetCurrentDocument(), static_cast<TBWDocument*>(GetClipboardDocument())})
        for (TBWWord* word : doc->Words) {
            word->SetEntryID(1);
            word->SetEntryID2(1);
        }
    EXPECT_EQ(Doc().Words.GetItem(0)->Data.EntryID, 1);   // unchanged dictionary: kept

    AddWords(*GetDictionary(), {{u"本"_qs, u"本"_qs, "ben3", "bun2", {}}});
    // Fetching through Doc() matters here: the access notices the changed dictionary and resets
    // the numbers to -1.
    TBWWord* word = Doc().Words.GetItem(1);
    EXPECT_EQ(word->Data.EntryID, -1);
    EXPECT_EQ(word->Data.SuffixEntryID, -1);
    // With the counts equal again, later accesses leave newly set entry numbers alone.
    EXPECT_EQ(Doc().DictChangeCount, GetDictionary()->ChangeCount);
    EXPECT_EQ(GetClipboardDocument()->Words.GetItem(0)->Data.EntryID, -1);
}

TEST_F(DocumentTest, WordFrequenciesCountEqualGridRows)
{
    for (const char* text : {"b", "a", "b", "c", "b", "a"})
        AddWord(text);
    TBWDocument& doc = Doc();
    doc.SetCountFrequencies(true);
    ASSERT_EQ(doc.DistinctRows.size(), 3);
    QList<int> frequencies, rows;
    for (const TBWWord* word : doc.Words) {
        frequencies << word->Data.Frequency;
        rows << word->Data.DistinctRow;
    }
    // "b" stands at words 0, 2 and 4, "a" at 1 and 5, "c" at 3; each word carries the total of its
    // text.
    EXPECT_EQ(frequencies, QList<int>({3, 2, 3, 1, 3, 2}));
    EXPECT_EQ(rows, QList<int>({1, 0, 1, 2, 1, 0}));   // rows in text order
    EXPECT_EQ(doc.DistinctRows[0].Object, 1);          // each text's first word
    EXPECT_EQ(doc.DistinctRows[1].Object, 0);
    EXPECT_EQ(doc.DistinctRows[2].Object, 3);

    // Word 3 was the only "c", so a recount must give "a" three words and drop one row.
    doc.Words.GetItem(3)->SetSimplified("a");
    doc.SetCountFrequencies(true);   // unchanged flag: no recount
    EXPECT_EQ(doc.Words.GetItem(3)->Data.Frequency, 1);
    doc.CountWordFrequencies();
    EXPECT_EQ(doc.Words.GetItem(3)->Data.Frequency, 3);
    EXPECT_EQ(doc.DistinctRows.size(), 2);

    // Texts alike in their first characters sort by the rest.
    doc.Words.GetItem(1)->SetDefinition(1, "x");
    // The definition is part of what makes words equal, so word 1 leaves the group and words 3 and
    // 5 remain.
    doc.CountWordFrequencies();
    ASSERT_EQ(doc.DistinctRows.size(), 3);
    EXPECT_EQ(doc.DistinctRows[0].Object, 3);   // "a" without a definition, first at word 3
    EXPECT_EQ(doc.DistinctRows[1].Object, 1);   // "a" defined "x"
    EXPECT_EQ(doc.Words.GetItem(1)->Data.DistinctRow, 1);
    EXPECT_EQ(doc.Words.GetItem(5)->Data.Frequency, 2);
}

TEST_F(DocumentTest, EditorServicesDefaultToNothing)
{
    struct TRecorder : TDocEditorServices {
        int calls = 0;
        void ShowDocEditor() override { ++calls; }
    } recorder;
    DocEditorServices().ShowDocEditor();
    SetDocEditorServices(&recorder);
    DocEditorServices().ShowDocEditor();
    // The recorder is a local object, so it has to be unregistered before the test returns.
    SetDocEditorServices(nullptr);
    DocEditorServices().ShowDocEditor();
    EXPECT_EQ(recorder.calls, 1);
}
