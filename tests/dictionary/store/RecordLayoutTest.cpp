// The record store read through the accessors: stores built by hand, byte
// by byte, as the dictionary file holds them.
#include <climits>

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "dictionary/DictionaryClass.h"
#include "tests/dictionary/StoreBuilder.h"
#include "tests/support/QtPrinters.h"

namespace {

// Fills and indexes the caller's own dictionary, then hands it back. The accessors find records by
// number through that index, so a test that must act between the two calls, as the legacy notes
// test does, makes them itself. Expected counts of 0 are enough, since the counts are no more than
// a sizing hint.
TDictionary& Loaded(TDictionary& dict, const QByteArray& bytes, bool convertLegacyNotes = false)
{
    dict.AssignStore(bytes);
    dict.RebuildRecordIndex(0, 0, convertLegacyNotes);
    return dict;
}

} // namespace

TEST(RecordLayout, FieldsOfAHeadwordReadInPlace)
{
    TDictionary dict;
    // level 7, sfOften, segCanSuffix; user-amended and Mandarin-only.
    Loaded(dict, TStoreBuilder()
                     .Headword(42, 9, 0x07 | 0x20 | 0xC0, 0x41, u"说话"_qs, u"說話"_qs, "shuo1 hua4", "syut3 wa6")
                     .Bytes());
    ASSERT_EQ(dict.GetEntryCount(), 1);
    EXPECT_TRUE(dict.IsValidEntry(1));
    EXPECT_EQ(dict.GetRank(1), 42);
    EXPECT_EQ(dict.GetFrequency(1), 9);
    EXPECT_EQ(dict.GetLevel(1), 7);
    EXPECT_EQ(dict.GetSegFrequency(1), 0x20);
    EXPECT_EQ(dict.GetSegType(1), 0xC0);
    EXPECT_EQ(dict.GetWordFlags(1), 0x41);
    EXPECT_TRUE(dict.IsUserAmended(1));
    EXPECT_TRUE(dict.IsMandarinOnly(1));
    EXPECT_FALSE(dict.IsImported(1));
    EXPECT_EQ(dict.GetSimplified(1), u"说话"_qs);
    EXPECT_EQ(dict.GetTraditional(1), u"說話"_qs);
    EXPECT_EQ(dict.GetHeadword(1, false), u"說話"_qs);
    EXPECT_EQ(dict.GetPinyin(1), u"shuo1 hua4"_qs);
    EXPECT_EQ(dict.GetCantonese(1), u"syut3 wa6"_qs);
    EXPECT_EQ(dict.GetSimplifiedLength(1), 2);
    EXPECT_EQ(dict.GetTraditionalLength(1), 2);
    EXPECT_EQ(dict.GetTraditionalView(1), u"說話");
    EXPECT_EQ(dict.GetPinyinView(1), "shuo1 hua4");
    EXPECT_STREQ(dict.GetCantonesePtr(1), "syut3 wa6");
    // Character set 1 selects the simplified text and 2 the traditional one. The pointer carries
    // no length, so the test supplies the 2 characters itself.
    EXPECT_EQ(QString(dict.GetHeadwordPtrForCharSet(1, 1), 2), u"说话"_qs);
    EXPECT_EQ(QString(dict.GetHeadwordPtrForCharSet(1, 2), 2), u"說話"_qs);
    // Numbers are stored as little-endian bytes, so a raw field pointer has to be decoded; reading
    // it as a native integer would give another value on a big-endian machine.
    EXPECT_EQ(qFromLittleEndian<qint32>(dict.GetRankPtr(1)), 42);
    EXPECT_EQ(qFromLittleEndian<qint32>(dict.GetFrequencyPtr(1)), 9);
}

TEST(RecordLayout, MarkerScanSkipsDeletedWordsAndFieldsThatLookLikeMarkers)
{
    TDictionary dict;
    // The seven deleted words lie between the last definition of entry 1 and the headword of entry
    // 2, so the scan has to pass over them to find the next marker. Inside entry 2 it must step
    // over rank and frequency by position: testing those words as markers would start a false
    // entry or drop four bytes.
    const QByteArray bytes = TStoreBuilder()
                                 .Headword(1, 0, 0, 0, u"一"_qs, u"一"_qs, "yi1", "jat1")
                                 .Definition(1, 1, "one")
                                 .Definition(2, 1, "single")
                                 .Deleted(7)
                                 // A rank equal to the headword marker, a
                                 // frequency equal to a deleted word.
                                 .Headword(qint32(0xFFFF0000u), -1, 0, 0, u"二"_qs, u"二"_qs, "er4", "ji6")
                                 .Bytes();
    Loaded(dict, bytes);
    EXPECT_EQ(dict.GetEntryCount(), 2);
    EXPECT_EQ(dict.GetDefinitionCount(0), 2);
    EXPECT_EQ(dict.CountEntryDefinitions(1), 2);
    EXPECT_EQ(dict.GetSimplified(2), u"二"_qs);
    EXPECT_EQ(dict.GetRank(2), qint32(0xFFFF0000u));
    // Compaction dropped the deleted words but kept the frequency -1.
    EXPECT_EQ(dict.StoreBytes().size(), bytes.size() - 7 * 4);
    // Dropping this word too would shift the texts behind it by four bytes, which the pinyin check
    // would show.
    EXPECT_EQ(dict.GetFrequency(2), -1);
    EXPECT_EQ(dict.GetPinyin(2), u"er4"_qs);
}

TEST(RecordLayout, RecordSizesSpanTheRecordUpToTheNextMarker)
{
    TDictionary dict;
    TStoreBuilder first;
    first.Headword(1, 0, 0, 0, u"人"_qs, u"人"_qs, "ren2", "jan4");
    // The builder keeps adding to the same bytes, so sizes taken between the calls give the record
    // borders without spelling out the layout: first the headword alone, then the headword with
    // its definition.
    const int headwordSize = int(first.Bytes().size());
    first.Definition(1, 1, "person");
    const int entrySize = int(first.Bytes().size());
    Loaded(dict, first.Headword(2, 0, 0, 0, u"大"_qs, u"大"_qs, "da4", "daai6").Bytes());
    // An entry's size takes in its definitions, while a definition's size covers its own record.
    // Entry 2 has no marker behind it, so its size must run to the end of the store.
    EXPECT_EQ(dict.GetEntryRecordSize(1), entrySize);
    EXPECT_EQ(dict.GetDefinitionRecordSize(1), entrySize - headwordSize);
    EXPECT_EQ(dict.GetEntryRecordSize(2), int(dict.StoreBytes().size()) - entrySize);
    EXPECT_EQ(dict.CountEntryDefinitions(2), 0);
}

TEST(RecordLayout, InvalidEntriesGiveTheirDefaults)
{
    TDictionary dict;
    Loaded(dict, TStoreBuilder().Headword(1, 5, 3, 0, u"人"_qs, u"人"_qs, "ren2", "jan4").Bytes());
    // With one entry in the store the valid range is 1 to 1, so 0 and 2 are the numbers just
    // outside it and -1 is a negative one.
    for (int entry : {0, 2, -1}) {
        SCOPED_TRACE(entry);
        EXPECT_FALSE(dict.IsValidEntry(entry));
        EXPECT_EQ(dict.GetRank(entry), -1);
        EXPECT_EQ(dict.GetFrequency(entry), -1);
        EXPECT_EQ(dict.GetLevel(entry), 0xFF);
        EXPECT_EQ(dict.GetWordFlags(entry), 0xFF);
        // The default flags are 0xFF, with all bits set, so a flag test on an invalid entry can
        // come out true. Callers that care must ask IsValidEntry first.
        EXPECT_TRUE(dict.IsCantoneseOnly(entry));
        EXPECT_EQ(dict.GetSegType(entry), 0);
        EXPECT_EQ(dict.GetSegFrequency(entry), 0);
        EXPECT_TRUE(dict.GetSimplified(entry).isEmpty());
        EXPECT_TRUE(dict.GetPinyin(entry).isEmpty());
        EXPECT_EQ(dict.GetSimplifiedPtr(entry), nullptr);
        EXPECT_EQ(dict.GetPinyinPtr(entry), nullptr);
        EXPECT_EQ(dict.GetRankPtr(entry), nullptr);
        EXPECT_EQ(dict.GetEntryRecordSize(entry), 0);
        EXPECT_EQ(dict.GetSimplifiedLength(entry), 0);
    }
    // Setters given a number without an entry must write nothing; entry 1 keeping its frequency of
    // 5 shows that the write did not land there.
    dict.SetRank(2, 7);
    dict.SetFrequency(0, 7);
    EXPECT_EQ(dict.GetFrequency(1), 5);
}

TEST(RecordLayout, UnusableTextsReadEmptyWithoutShiftingTheOtherFields)
{
    TDictionary dict;
    const QString eleven = QString(11, u'人');
    const QByteArray longPinyin(80, 'a');
    // The simplified text is one character over the 10 that StoreWord keeps, and the pinyin one
    // byte over its 79. Such a text reads as empty rather than cut, yet its real terminator still
    // has to be found: stopping at the limit would make the traditional text begin inside the
    // leftover.
    Loaded(dict, TStoreBuilder().Headword(1, 0, 0, 0, eleven, u"中"_qs, longPinyin, "zung1").Bytes());
    EXPECT_TRUE(dict.GetSimplified(1).isEmpty());
    // The length counts what is stored, not what GetSimplified returns, so 11 can go with an empty
    // string.
    EXPECT_EQ(dict.GetSimplifiedLength(1), 11);
    EXPECT_EQ(dict.GetTraditional(1), u"中"_qs);
    EXPECT_TRUE(dict.GetPinyin(1).isEmpty());
    EXPECT_EQ(dict.GetCantonese(1), u"zung1"_qs);
}

TEST(RecordLayout, TruncatedStoresNeverReadPastTheirEnd)
{
    const QByteArray whole = TStoreBuilder()
                                 .Headword(1, 0, 0, 0, u"中国"_qs, u"中國"_qs, "zhong1 guo2", "zung1 gwok3")
                                 .Definition(1, 1, "China", "notes")
                                 .Bytes();
    // The Cantonese text is 11 bytes long, so this is the offset of its zero byte. A cut of
    // exactly this length ends just before that byte, hence the <= in the check below: the text
    // becomes readable one byte later.
    const int cantTerminator = int(whole.indexOf("zung1 gwok3")) + 11;
    // The cuts run from the empty store to the whole one, byte by byte, so they fall on every
    // field border and inside every longer field.
    for (int cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        TDictionary dict;
        Loaded(dict, whole.left(cut));
        // Runs from one below to one above the valid numbers. The results are dropped, because
        // what matters is that the calls get through a cut record.
        for (int e = 0; e <= dict.GetEntryCount() + 1; ++e) {
            dict.GetSimplified(e);
            dict.GetCantonese(e);
            dict.GetEntryRecordSize(e);
            dict.CountEntryDefinitions(e);
        }
        for (int d = 0; d <= dict.GetDefinitionCount(0) + 1; ++d) {
            dict.GetDefinitionRecordSize(d);
            dict.DefNotesAt(d);
        }
        // A record whose terminators are missing reads as empty.
        EXPECT_EQ(dict.GetCantonese(1).isEmpty(), cut <= cantTerminator);
    }
}

TEST(RecordLayout, DefinitionFieldsByNumberAndByOffset)
{
    TDictionary dict;
    // Each item holds a name, a label in parentheses and a number after the equals sign. Labels
    // are found by that number and not by list position: noun is the second item, but the
    // definition below refers to it as 3.
    dict.PartsOfSpeech = {u"- (-)=0"_qs, u"noun (n)=3"_qs};
    dict.Categories = {u"- (-)=0"_qs, u"Biology (bio)=5"_qs};
    // The values after the notes are flags 0x43, part of speech 3, category 5, level 4 and
    // frequency 11. They differ from one another and from rank 8 and language 2, so a getter that
    // reads a neighbouring field fails.
    Loaded(dict, TStoreBuilder()
                     .Headword(1, 0, 0, 0, u"猫"_qs, u"貓"_qs, "mao1", "maau1")
                     .Definition(8, 2, "Katze", "", 0x43, 3, 5, 4, 11)
                     .Definition(9, 1, "cat", "feline")
                     .Bytes());
    // An argument of 0 counts the definitions of all languages, another value those of that
    // language alone.
    ASSERT_EQ(dict.GetDefinitionCount(0), 2);
    EXPECT_EQ(dict.GetDefinitionCount(1), 1);
    EXPECT_EQ(dict.GetDefinitionCount(2), 1);
    EXPECT_EQ(dict.GetDefinitionCount(3), 0);
    EXPECT_EQ(dict.GetDefinitionLanguage(1), 2);
    EXPECT_EQ(dict.GetDefinitionRank(1), 8);
    EXPECT_EQ(dict.GetDefinitionPartOfSpeech(1), 3);
    EXPECT_EQ(dict.GetDefinitionCategory(1), 5);
    EXPECT_EQ(dict.GetDefinitionFlags(1), 0x43);
    // 0x43 contains 0x40, the bit of user flag 1, but not 0x80, the bit of user flag 2.
    EXPECT_TRUE(dict.HasUserFlag1(1));
    EXPECT_FALSE(dict.HasUserFlag2(1));

    // The At accessors take a byte offset from the start of the store, not a definition number. An
    // offset has to be worked out again after the store is changed or compacted.
    const int offset = int(dict.GetDefinitionPos(1) - dict.StoreBytes().data());
    EXPECT_EQ(dict.DefRankAt(offset), 8);
    EXPECT_EQ(dict.DefFrequencyAt(offset), 11);
    EXPECT_EQ(dict.DefLevelAt(offset), 4);
    EXPECT_EQ(dict.DefTextAt(offset), u"Katze"_qs);
    EXPECT_TRUE(dict.DefNotesAt(offset).isEmpty());
    EXPECT_EQ(dict.DefPartOfSpeechLabelAt(offset), u"n"_qs);
    EXPECT_EQ(dict.DefCategoryLabelAt(offset), u"bio"_qs);
    QString letters;
    dict.DefFlagLettersAt(offset, true, letters);
    EXPECT_EQ(letters, u"UI1"_qs);

    const int second = int(dict.GetDefinitionPos(2) - dict.StoreBytes().data());
    EXPECT_EQ(dict.DefTextAt(second), u"cat"_qs);
    EXPECT_EQ(dict.DefNotesAt(second), u"feline"_qs);

    // Offsets near the top of the integer range must not wrap into the store.
    for (int bad : {-8, 0, 3, 1 << 20, INT_MIN, INT_MAX - 12, INT_MAX}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(dict.DefRankAt(bad), -1);
        EXPECT_EQ(dict.DefFlagsAt(bad), 0xFF);
        EXPECT_EQ(dict.DefLevelAt(bad), 0xFF);
        EXPECT_EQ(dict.DefCategoryAt(bad), 0);
        EXPECT_TRUE(dict.DefTextAt(bad).isEmpty());
        EXPECT_TRUE(dict.DefNotesAt(bad).isEmpty());
    }
    for (int bad : {0, 3}) {
        EXPECT_FALSE(dict.IsValidDefinition(bad));
        EXPECT_EQ(dict.GetDefinitionLanguage(bad), 0);
        EXPECT_EQ(dict.GetDefinitionRank(bad), -1);
        EXPECT_EQ(dict.GetDefinitionFlags(bad), 0xFF);
        EXPECT_EQ(dict.GetDefinitionPos(bad), nullptr);
        EXPECT_EQ(dict.GetDefinitionRecordSize(bad), 0);
    }
}

TEST(RecordLayout, DefinitionSettersKeepTheOtherFields)
{
    TDictionary dict;
    Loaded(dict, TStoreBuilder()
                     .Headword(1, 0, 0, 0, u"猫"_qs, u"貓"_qs, "mao1", "maau1")
                     .Definition(8, 1, "cat", "", 0x03)
                     .Bytes());
    // Saved is set by hand so that the first setter can be seen to clear it.
    dict.Saved = true;
    dict.SetUserFlag2(1, true);
    EXPECT_EQ(dict.GetDefinitionFlags(1), 0x83);
    EXPECT_FALSE(dict.Saved);
    // Traced through the flags byte: 0x83 gains 0x40 and becomes 0xC3, then loses 0x80 and becomes
    // 0x43. The low bits 0x03 stay as loaded throughout.
    dict.SetUserFlag1(1, true);
    dict.SetUserFlag2(1, false);
    EXPECT_EQ(dict.GetDefinitionFlags(1), 0x43);
    dict.SetDefinitionRank(1, 3);
    dict.SetDefinitionPartOfSpeech(1, 4);
    dict.SetDefinitionCategory(1, 6);
    EXPECT_EQ(dict.GetDefinitionRank(1), 3);
    EXPECT_EQ(dict.GetDefinitionPartOfSpeech(1), 4);
    EXPECT_EQ(dict.GetDefinitionCategory(1), 6);
    EXPECT_EQ(dict.DefTextAt(int(dict.GetDefinitionPos(1) - dict.StoreBytes().data())), u"cat"_qs);
    // A setter that finds no definition must not mark the dictionary as changed, or the user would
    // have unsaved changes without an edit.
    dict.Saved = true;
    dict.SetDefinitionRank(2, 1);
    dict.SetDefinitionFlags(0, 1);
    EXPECT_TRUE(dict.Saved);
}

TEST(RecordLayout, LegacyNotesAreSplitOnlyWhenAskedFor)
{
    const QByteArray bytes = TStoreBuilder()
                                 .Headword(1, 0, 0, 0, u"去"_qs, u"去"_qs, "qu4", "heoi3")
                                 .Definition(1, 1, "to go{spoken}")
                                 .Bytes();
    TDictionary plain;
    Loaded(plain, bytes);
    plain.Saved = true;
    EXPECT_EQ(plain.DefTextAt(int(plain.GetDefinitionPos(1) - plain.StoreBytes().data())), u"to go{spoken}"_qs);
    // A plain rebuild of a store with nothing to convert or compact must leave Saved alone.
    plain.RebuildRecordIndex(1, 1);
    EXPECT_TRUE(plain.Saved);

    TDictionary loaded;
    // Loaded is not used here, because Saved has to be set between the two calls to show that the
    // conversion itself clears it.
    loaded.AssignStore(bytes);
    loaded.Saved = true;
    loaded.RebuildRecordIndex(0, 0, true);
    const int offset = int(loaded.GetDefinitionPos(1) - loaded.StoreBytes().data());
    EXPECT_EQ(loaded.DefTextAt(offset), u"to go"_qs);
    // The notes end in a blank where the closing brace stood, so a comparison with converted notes
    // has to allow for it.
    EXPECT_EQ(loaded.DefNotesAt(offset), u"spoken "_qs);
    EXPECT_FALSE(loaded.Saved);
}

TEST(RecordLayout, SegmentationCodesKeepTheirRules)
{
    TDictionary dict;
    Loaded(dict, TStoreBuilder().Headword(1, 0, 0x85, 0, u"了"_qs, u"了"_qs, "le5", "liu5").Bytes());   // level 5, segNever
    // A segmentation frequency makes no sense on a segNever word, so setting one turns the type
    // into segNormal. The level shares the byte and must stay 5.
    dict.SetSegFrequency(1, 0x10);
    EXPECT_EQ(dict.GetSegType(1), segNormal);
    EXPECT_EQ(dict.GetSegFrequency(1), sfVeryOften);
    EXPECT_EQ(dict.GetLevel(1), 5);
    // The opposite direction: segAlways clears the frequency set just before.
    dict.SetSegType(1, segAlways);
    EXPECT_EQ(dict.GetSegFrequency(1), 0);
    EXPECT_EQ(dict.GetSegType(1), segAlways);
    // 0x15 and 0x41 carry extra low bits that belong to the level. They must be masked off, or the
    // level would no longer be 5 at the end.
    dict.SetSegFrequency(1, 0x15);
    dict.SetSegType(1, 0x41);
    EXPECT_EQ(dict.GetSegType(1), segAlways);
    EXPECT_EQ(dict.GetSegFrequency(1), 0);
    // Unlike segNever, segCanSuffix can stand beside a frequency, so neither setter resets the
    // other's bits here.
    dict.SetSegType(1, segCanSuffix);
    dict.SetSegFrequency(1, sfRare);
    EXPECT_EQ(dict.GetSegType(1), segCanSuffix);
    EXPECT_EQ(dict.GetSegFrequency(1), sfRare);
    dict.SetSegFrequency(1, sfNormal);
    EXPECT_EQ(dict.GetSegType(1), segCanSuffix);
    EXPECT_EQ(dict.GetLevel(1), 5);
    dict.IncrementFrequency(1);
    dict.IncrementFrequency(1);
    EXPECT_EQ(dict.GetFrequency(1), 2);
}

TEST(RecordLayout, CapacityNeverFallsBelowTheUsedStore)
{
    TDictionary dict;
    Loaded(dict, TStoreBuilder().Headword(1, 0, 0, 0, u"了"_qs, u"了"_qs, "le5", "liu5").Bytes());
    const int used = int(dict.StoreBytes().size());
    dict.SetStoreCapacity(1 << 20);
    EXPECT_EQ(dict.GetStoreCapacity(), 1 << 20);
    // A request below the used size is raised to it, so asking for 0 trims the spare room and
    // keeps the records.
    dict.SetStoreCapacity(0);
    EXPECT_EQ(dict.GetStoreCapacity(), used);
    EXPECT_EQ(dict.GetSimplified(1), u"了"_qs);
    // Clear gives up the records and the capacity too, so the lower limit drops to 0 with them.
    dict.Clear();
    EXPECT_EQ(dict.GetEntryCount(), 0);
    EXPECT_EQ(dict.GetStoreCapacity(), 0);
    EXPECT_FALSE(dict.IsValidEntry(1));
}

TEST(RecordLayout, ExpectedCountsOnlyPresizeAsFarAsTheStoreCanHoldRecords)
{
    // The counts a file declares are not trusted: a small store with the
    // largest counts allowed must not reserve index room for them.
    const QByteArray bytes = TStoreBuilder()
                                 .Headword(1, 0, 0, 0, u"人"_qs, u"人"_qs, "ren2", "jan4")
                                 .Definition(1, 1, "person")
                                 .Bytes();
    for (int expected : {50000000, INT_MAX}) {
        SCOPED_TRACE(expected);
        TDictionary dict;
        dict.AssignStore(bytes);
#ifdef __GLIBC__
        // hblkhd counts the bytes of blocks mapped on their own and uordblks those in use on the
        // heap, so the sum catches a large reservation wherever malloc places it.
        const size_t before = mallinfo2().hblkhd + mallinfo2().uordblks;
#endif
        dict.RebuildRecordIndex(expected, expected);
#ifdef __GLIBC__
        const size_t after = mallinfo2().hblkhd + mallinfo2().uordblks;
        // The 16 MiB margin leaves room for ordinary allocations. Reserving even 4 bytes for each
        // of 50000000 records would take 200 million bytes and fail.
        EXPECT_LT(after, before + (size_t(16) << 20));
#endif
        // The real counts come from the scan, whatever was expected; without glibc these are the
        // checks that remain.
        EXPECT_EQ(dict.GetEntryCount(), 1);
        EXPECT_EQ(dict.GetDefinitionCount(0), 1);
    }
}
