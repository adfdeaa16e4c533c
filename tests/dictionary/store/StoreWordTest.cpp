// Storing whole entries: the headword record written, the merge of the
// definitions, replacing entries and the texts cut to their fields.
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

// The entry's definitions in store order, as "language:text" items.
QStringList DefinitionsOf(TDictionary& dict, int entry)
{
    dict.GetDefinitionCount(0);   // rebuild a stale index first
    QStringList result;
    // The pointers are taken after the rebuild above, as compaction can move the records they
    // point to.
    const char* base = dict.StoreBytes().data();
    const char* headword = dict.GetRankPtr(entry);
    const char* end = headword + dict.GetEntryRecordSize(entry);
    // Definition numbers run through the whole store, so the entry's own are picked by address:
    // those between its rank field and that point plus the record size.
    for (int d = 1; d <= dict.GetDefinitionCount(0); ++d) {
        const char* pos = dict.GetDefinitionPos(d);
        if (pos > headword && pos < end)
            result << QString::number(dict.GetDefinitionLanguage(d)) + u':' + dict.DefTextAt(int(pos - base));
    }
    return result;
}

// Gives the byte offset that the At accessors expect. The number must be valid, since
// GetDefinitionPos returns null otherwise, and the result must be fetched again after each change
// to the store.
int DefOffset(TDictionary& dict, int def)
{
    return int(dict.GetDefinitionPos(def) - dict.StoreBytes().data());
}

// Adds the fields that Def does not take here. A rank of 0 counts as not set: a matched record
// then keeps its old rank.
TDefsData RankedDef(const QString& text, quint8 language, qint32 rank, quint8 partOfSpeech)
{
    TDefsData def = Def(text, language);
    def.Rank = rank;
    def.PartOfSpeech = partOfSpeech;
    return def;
}

} // namespace

TEST(StoreWord, WritesAHeadwordRecordWithItsFlags)
{
    TDictionary dict;
    TChinWordData word = WordData(u"你好"_qs, u"你好"_qs, u"ni3 hao3"_qs, u"nei5 hou2"_qs);
    word.Frequency = -4;
    word.Level = 3;
    word.SegFrequency = sfOften;
    word.SegType = segCanSuffix;
    word.WordFlags = wfMandOnly;
    // Entry -1 asks for a new entry. The false says the word is not an import, which adds
    // wfUserAmended to the flags given. The negative frequency is stored as 0, and the rank, which
    // was not set, becomes the entry number 1.
    EXPECT_EQ(dict.StoreWord(-1, word, 0, false, 3, {Def(u"hello"_qs)}), 1);
    EXPECT_EQ(dict.GetRank(1), 1);
    EXPECT_EQ(dict.GetFrequency(1), 0);
    EXPECT_EQ(dict.GetLevel(1), 3);
    EXPECT_EQ(dict.GetSegFrequency(1), sfOften);
    EXPECT_EQ(dict.GetSegType(1), segCanSuffix);
    EXPECT_EQ(dict.GetWordFlags(1), wfMandOnly | wfUserAmended);
    EXPECT_EQ(dict.GetSimplified(1), u"你好"_qs);
    EXPECT_EQ(dict.GetCantonese(1), u"nei5 hou2"_qs);
    EXPECT_EQ(DefinitionsOf(dict, 1), QStringList{u"1:hello"_qs});

    // Level 11 is out of range and is stored as 0 rather than spilling into the segmentation bits
    // of the same byte. A rank that is set, here 77, is kept instead of the entry number.
    word.Level = 11;
    word.Rank = 77;
    EXPECT_EQ(dict.StoreWord(-1, word, 1, true, 0, {}), 2);
    EXPECT_EQ(dict.GetLevel(2), 0);
    EXPECT_EQ(dict.GetRank(2), 77);
    EXPECT_TRUE(dict.IsImported(2));
    EXPECT_FALSE(dict.IsUserAmended(2));
}

TEST(StoreWord, EmptyTextsAreMarkedForChecking)
{
    TDictionary dict;
    dict.StoreWord(-1, WordData(QString(), u"書"_qs, u"shu1"_qs, QString()), 0, true, 3, {});
    // The check flags are added to the stored record for the two empty texts, while LastStoredWord
    // keeps the flags without them.
    EXPECT_EQ(dict.GetWordFlags(1), wfImported | wfSimpNeedsCheck | wfCantNeedsCheck);
    EXPECT_EQ(dict.LastStoredWord.WordFlags, wfImported);
    EXPECT_EQ(dict.GetTraditional(1), u"書"_qs);
    EXPECT_EQ(dict.GetPinyin(1), u"shu1"_qs);
}

TEST(StoreWord, NewEntriesRankBehindAllOthersInRankMode)
{
    TDictionary dict;
    dict.RankMode = true;
    dict.StoreWord(-1, WordData(u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs), 0, true, 3, {});
    // Outside rank mode this first entry would get rank 1, its entry number.
    EXPECT_EQ(dict.GetRank(1), 200000000);
}

TEST(StoreWord, ReplacingAnEntryRenumbersItAtTheNextRebuild)
{
    auto dict = MakeDictionary({
        {u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs, {Def(u"book"_qs)}},
        {u"人"_qs, u"人"_qs, u"ren2"_qs, u"jan4"_qs, {Def(u"person"_qs)}},
    });
    const int changes = dict->ChangeCount;
    TChinWordData word = WordData(u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs);
    // The new record goes to the end of the store, but the old numbering stays until the index is
    // rebuilt. Up to then 1 still gives this word and the count is still 2, so these checks must
    // come before GetDefinitionCount.
    EXPECT_EQ(dict->StoreWord(1, word, 0, false, 3, {Def(u"book"_qs), Def(u"letter"_qs)}), 1);
    EXPECT_EQ(dict->ChangeCount, changes + 2);
    EXPECT_EQ(dict->GetSimplified(1), u"书"_qs);
    EXPECT_EQ(dict->GetEntryCount(), 2);

    EXPECT_EQ(dict->GetDefinitionCount(0), 3);   // rebuilds: the old record is gone
    EXPECT_EQ(dict->GetSimplified(1), u"人"_qs);
    // The number returned by StoreWord is out of date after the rebuild: the other entry has moved
    // up to 1. FindLastStoredWord gives the current number.
    EXPECT_EQ(dict->FindLastStoredWord(), 2);
    EXPECT_EQ(DefinitionsOf(*dict, 2), (QStringList{u"1:book"_qs, u"1:letter"_qs}));
}

TEST(StoreWord, AStaleEntryNumberAddsANewEntry)
{
    auto dict = MakeDictionary({{u"人"_qs, u"人"_qs, u"ren2"_qs, u"jan4"_qs, {}}});
    // With one entry in the store neither 9 nor 0 names a record, so nothing is replaced and the
    // words become entries 2 and 3.
    EXPECT_EQ(dict->StoreWord(9, WordData(u"大"_qs, u"大"_qs, u"da4"_qs, u"daai6"_qs), 0, false, 3, {}), 2);
    EXPECT_EQ(dict->StoreWord(0, WordData(u"小"_qs, u"小"_qs, u"xiao3"_qs, u"siu2"_qs), 0, false, 3, {}), 3);
    EXPECT_EQ(dict->GetSimplified(1), u"人"_qs);
    EXPECT_EQ(dict->GetSimplified(3), u"小"_qs);
}

TEST(StoreWord, TextsLongerThanTheirFieldsAreCutOnCharacterBoundaries)
{
    TDictionary dict;
    const QString twelve = QString(12, u'人');
    const QString longPinyin = QString(90, u'a');
    const QString defText = QString(90, u'é');            // 180 UTF-8 bytes
    const QString longDef = defText + QString(10, u'字');  // 210 bytes: the cut falls inside a character
    const QString longNotes = QString(600, u'é');         // 1200 bytes
    // The traditional text holds a zero character, which would end the field early in the store,
    // so it is cut there and 大 is lost.
    dict.StoreWord(-1, WordData(twelve, u"人\0大"_qs, longPinyin, u"jan4"_qs), 0, false, 3,
                   {Def(longDef, 1, longNotes), Def(u"second"_qs)});
    EXPECT_EQ(dict.GetSimplified(1), QString(10, u'人'));
    EXPECT_EQ(dict.GetTraditional(1), u"人"_qs);
    EXPECT_EQ(dict.GetPinyin(1), QString(79, u'a'));
    EXPECT_EQ(dict.GetCantonese(1), u"jan4"_qs);
    EXPECT_EQ(dict.GetDefinitionCount(0), 2);
    // Six 字 of 3 bytes each bring the 180 bytes to 198; a seventh would need 201. The bytes left
    // under the limit stay unused rather than holding part of a character. The notes are cut in
    // the same way, to 500 é or 1000 bytes.
    EXPECT_EQ(dict.DefTextAt(DefOffset(dict, 1)), defText + QString(6, u'字'));   // 198 bytes
    EXPECT_EQ(dict.DefNotesAt(DefOffset(dict, 1)), QString(500, u'é'));
    // Reading the second definition correctly shows that the cut texts were still terminated and
    // the next record starts where it should.
    EXPECT_EQ(dict.DefTextAt(DefOffset(dict, 2)), u"second"_qs);
    EXPECT_EQ(dict.FindLastStoredWord(), 1);
}

TEST(StoreWord, NewDefinitionsTakeTheNextDefinitionNumberAsRank)
{
    auto dict = MakeDictionary({{u"人"_qs, u"人"_qs, u"ren2"_qs, u"jan4"_qs, {Def(u"a"_qs), Def(u"b"_qs)}}});
    dict->StoreWord(-1, WordData(u"大"_qs, u"大"_qs, u"da4"_qs, u"daai6"_qs), 0, false, 3,
                    {Def(u"big"_qs), RankedDef(u"large"_qs, 1, 40, 0)});
    ASSERT_EQ(dict->GetDefinitionCount(0), 4);
    // Two definitions exist already, so the first new one gets rank 3. The second would get 4 but
    // brings its own 40.
    EXPECT_EQ(dict->GetDefinitionRank(3), 3);
    EXPECT_EQ(dict->GetDefinitionRank(4), 40);
}

// One row of the merge table. A language of 0 applies the mode to all languages, another value to
// that one. The name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct TMergeCase {
    const char* name;
    int mode;
    int language;
    QStringList expected;
};

class MergeModes : public ::testing::TestWithParam<TMergeCase> {};

// The entry holds English "to go", "to leave" and German "gehen"; the new
// definitions are English "to leave", "to depart" and German "fahren".
TEST_P(MergeModes, MergeTheNewDefinitionsWithTheExistingOnes)
{
    const TMergeCase& c = GetParam();
    // German stands between the two English texts on purpose: the expected lists show the
    // definitions grouped by language.
    auto dict = MakeDictionary(
        {{u"走"_qs, u"走"_qs, u"zou3"_qs, u"zau2"_qs, {Def(u"to go"_qs), Def(u"gehen"_qs, 2), Def(u"to leave"_qs)}}});
    dict->StoreWord(1, WordData(u"走"_qs, u"走"_qs, u"zou3"_qs, u"zau2"_qs), c.language, true, c.mode,
                    {Def(u"to leave"_qs), Def(u"fahren"_qs, 2), Def(u"to depart"_qs)});
    EXPECT_EQ(DefinitionsOf(*dict, 1), c.expected);
}

// Mode 0 adds nothing to a language that has definitions. Mode 1 appends the unknown texts, so "to
// leave" is not doubled. Mode 2 puts the new texts first and the remaining old ones behind them.
// Mode 3 replaces the chosen language, while German, when not chosen, keeps "gehen" and gains
// "fahren". Mode 4 removes matching texts: "to leave" goes, and "to depart" and "fahren" match
// nothing and are not added.
INSTANTIATE_TEST_SUITE_P(
    StoreWord, MergeModes,
    ::testing::Values(
        TMergeCase{"IgnoreKeepsExisting", 0, 1, {u"1:to go"_qs, u"1:to leave"_qs, u"2:gehen"_qs}},
        TMergeCase{"AddAfterSkipsKnownTexts", 1, 1,
                   {u"1:to go"_qs, u"1:to leave"_qs, u"1:to depart"_qs, u"2:gehen"_qs, u"2:fahren"_qs}},
        TMergeCase{"AddBeforeReusesKnownTexts", 2, 1,
                   {u"1:to leave"_qs, u"1:to depart"_qs, u"1:to go"_qs, u"2:fahren"_qs, u"2:gehen"_qs}},
        TMergeCase{"OverwriteOneLanguage", 3, 1, {u"1:to leave"_qs, u"1:to depart"_qs, u"2:gehen"_qs, u"2:fahren"_qs}},
        TMergeCase{"OverwriteEveryLanguage", 3, 0, {u"1:to leave"_qs, u"1:to depart"_qs, u"2:fahren"_qs}},
        TMergeCase{"RemoveNamedTexts", 4, 1, {u"1:to go"_qs, u"2:gehen"_qs}}),
    [](const ::testing::TestParamInfo<TMergeCase>& info) { return std::string(info.param.name); });

TEST(StoreWord, IgnoreModeFillsALanguageWithoutDefinitions)
{
    auto dict = MakeDictionary({{u"走"_qs, u"走"_qs, u"zou3"_qs, u"zau2"_qs, {Def(u"gehen"_qs, 2)}}});
    // Mode 0 looks at each language by itself: the German text does not stop the English one from
    // being added, and it stays behind it.
    dict->StoreWord(1, WordData(u"走"_qs, u"走"_qs, u"zou3"_qs, u"zau2"_qs), 1, true, 0, {Def(u"to walk"_qs)});
    EXPECT_EQ(DefinitionsOf(*dict, 1), (QStringList{u"1:to walk"_qs, u"2:gehen"_qs}));
}

TEST(StoreWord, AddBeforeUpdatesTheMatchedRecordWithTheValuesSet)
{
    auto dict = MakeDictionary({{u"走"_qs, u"走"_qs, u"zou3"_qs, u"zau2"_qs, {}}});
    TDefsData existing = RankedDef(u"to go"_qs, 1, 12, 4);
    existing.Category = 2;
    existing.Frequency = 5;
    existing.DefFlags = dfUserFlag1;
    existing.Notes = u"old note"_qs;
    dict->StoreWord(1, WordData(u"走"_qs, u"走"_qs, u"zou3"_qs, u"zau2"_qs), 0, false, 3, {existing});
    // The new definition matches by text and sets only its part of speech. That 7 replaces the 4,
    // while the unset rank, category, frequency, flags and notes must not wipe the stored values.
    // Entry 1 is still the right number, as the store holds just one entry.
    dict->StoreWord(1, WordData(u"走"_qs, u"走"_qs, u"zou3"_qs, u"zau2"_qs), 1, true, 2,
                    {RankedDef(u"to go"_qs, 1, 0, 7)});
    ASSERT_EQ(dict->GetDefinitionCount(0), 1);
    EXPECT_EQ(dict->GetDefinitionRank(1), 12);
    EXPECT_EQ(dict->GetDefinitionPartOfSpeech(1), 7);
    EXPECT_EQ(dict->GetDefinitionCategory(1), 2);
    EXPECT_EQ(dict->GetDefinitionFlags(1), dfUserFlag1);
    EXPECT_EQ(dict->DefFrequencyAt(DefOffset(*dict, 1)), 5);
    EXPECT_EQ(dict->DefNotesAt(DefOffset(*dict, 1)), u"old note"_qs);
}

TEST(StoreWord, TheStoreGrowsAsEntriesAreAdded)
{
    TDictionary dict;
    for (int i = 0; i < 3000; ++i) {
        // The headword is the same each time, but -1 adds an entry without merging it into an
        // earlier one. The Cantonese text carries the counter to tell them apart, and the 150-byte
        // texts push the store past 450000 bytes.
        dict.StoreWord(-1, WordData(u"词"_qs, u"詞"_qs, u"ci2"_qs, QString::number(i)), 0, true, 1,
                       {Def(QString(150, u'x')), Def(u"second"_qs, 2)});
    }
    EXPECT_GE(dict.GetStoreCapacity(), int(dict.StoreBytes().size()));
    EXPECT_EQ(dict.GetEntryCount(), 3000);
    // The counter starts at 0 and entry numbers at 1, so entry 2999 holds 2998. An early record
    // would read wrongly here if growing the store had lost or shifted bytes.
    EXPECT_EQ(dict.GetCantonese(2999), u"2998"_qs);
    EXPECT_EQ(dict.GetDefinitionCount(2), 3000);
}
