// Deleting, duplicate removal, bulk changes and the counts over the store.
#include <gtest/gtest.h>

#include <functional>

#include "dictionary/DictionaryClass.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/dictionary/StoreBuilder.h"
#include "tests/support/QtPrinters.h"

namespace {

// GetDefinitionPos gives a pointer into the store while DefTextAt wants an offset, hence the
// subtraction. Both are fetched anew for each definition, because positions hold only as long as
// the store is unchanged.
QStringList AllDefinitionTexts(TDictionary& dict)
{
    QStringList texts;
    for (int d = 1; d <= dict.GetDefinitionCount(0); ++d)
        texts << dict.DefTextAt(int(dict.GetDefinitionPos(d) - dict.StoreBytes().data()));
    return texts;
}

TDefsData Labelled(const QString& text, quint8 language, quint8 partOfSpeech, quint8 category, quint8 flags)
{
    TDefsData def = Def(text, language);
    def.PartOfSpeech = partOfSpeech;
    def.Category = category;
    def.DefFlags = flags;
    return def;
}

// Offers one word with two definitions, one with none, and one whose second definition has an
// empty text, which still is a definition of its own.
std::unique_ptr<TDictionary> ThreeWords()
{
    return MakeDictionary({
        {u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs, {Def(u"book"_qs), Def(u"Buch"_qs, 2)}},
        {u"人"_qs, u"人"_qs, u"ren2"_qs, u"jan4"_qs, {}},
        {u"大"_qs, u"大"_qs, u"da4"_qs, u"daai6"_qs, {Def(u"big"_qs), Def(u""_qs, 2)}},
    });
}

} // namespace

TEST(DeleteEntry, OverwritesTheRecordAndItsDefinitions)
{
    auto dict = ThreeWords();
    dict->Saved = true;
    const int changes = dict->ChangeCount;
    dict->DeleteEntry(1);
    EXPECT_FALSE(dict->IsValidEntry(1));
    EXPECT_EQ(dict->GetSimplified(2), u"人"_qs);   // numbers hold until the rebuild
    EXPECT_FALSE(dict->Saved);
    EXPECT_GT(dict->ChangeCount, changes);
    // "book" and "Buch" go with their entry; what remains belongs to 大, its empty German text
    // included.
    EXPECT_EQ(AllDefinitionTexts(*dict), (QStringList{u"big"_qs, QString()}));
    dict->RebuildRecordIndex(3, 4);
    EXPECT_EQ(dict->GetEntryCount(), 2);
    // The rebuild closes the gap, so 人 moves from 2 to 1. Entry numbers kept from before it are no
    // longer valid.
    EXPECT_EQ(dict->GetSimplified(1), u"人"_qs);
}

TEST(DeleteEntry, AnInvalidNumberChangesNothing)
{
    auto dict = ThreeWords();
    dict->Saved = true;
    const QByteArray before = dict->StoreBytes().toByteArray();
    const int changes = dict->ChangeCount;
    // 0 and -1 lie below the valid range, 4 and 1000 above it, as there are three entries.
    for (int entry : {0, -1, 4, 1000}) {
        dict->DeleteEntry(entry);
        EXPECT_TRUE(dict->Saved);
    }
    dict->DeleteEntry(2);
    dict->DeleteEntry(2);   // already deleted
    // Of the two deletions of entry 2 just the first counts as a change. The entry count and the
    // size of the store stay as they were, since the record is overwritten in place.
    EXPECT_EQ(dict->ChangeCount, changes + 1);
    EXPECT_EQ(dict->GetEntryCount(), 3);
    EXPECT_EQ(dict->GetSimplified(3), u"大"_qs);
    EXPECT_EQ(dict->StoreBytes().size(), before.size());
}

TEST(DeleteLanguageDefinitions, DropsOneLanguageAndRebuilds)
{
    auto dict = ThreeWords();
    dict->DeleteLanguageDefinitions(2);
    // "Buch" and the empty text were the definitions in language 2. The entries themselves remain,
    // and the caller need not rebuild.
    EXPECT_EQ(AllDefinitionTexts(*dict), (QStringList{u"book"_qs, u"big"_qs}));
    EXPECT_EQ(dict->GetEntryCount(), 3);
    EXPECT_EQ(dict->CountEntryDefinitions(1), 1);
}

TEST(RemoveDuplicateDefinitions, KeepsTheFirstOfEachTextPerEntryAndLanguage)
{
    TDictionary dict;
    // The first number of a definition is its rank, the second its language. Rank 2 is a duplicate
    // of rank 1 despite the trailing spaces and its note. Rank 3 has another language and rank 5
    // another entry, so both stay.
    dict.AssignStore(TStoreBuilder()
                         .Headword(1, 0, 0, 0, u"好"_qs, u"好"_qs, "hao3", "hou2")
                         .Definition(1, 1, "good")
                         .Definition(2, 1, "good  ", "a note")
                         .Definition(3, 2, "good")
                         .Definition(4, 1, "fine")
                         .Headword(2, 0, 0, 0, u"行"_qs, u"行"_qs, "xing2", "hang4")
                         .Definition(5, 1, "good")
                         .Bytes());
    dict.Saved = true;
    dict.RemoveDuplicateDefinitions();
    EXPECT_FALSE(dict.Saved);
    dict.RebuildRecordIndex(0, 0);
    EXPECT_EQ(AllDefinitionTexts(dict), (QStringList{u"good"_qs, u"good"_qs, u"fine"_qs, u"good"_qs}));
    // The second definition is now the former third, and it keeps rank 3: removing does not
    // renumber ranks.
    EXPECT_EQ(dict.GetDefinitionRank(2), 3);
    EXPECT_EQ(dict.GetEntryCount(), 2);
}

TEST(RemoveDuplicateDefinitions, LeavesTheDictionaryWholeForAnyCaller)
{
    auto dict = MakeDictionary({
        {u"好"_qs, u"好"_qs, u"hao3"_qs, u"hou2"_qs, {Def(u"good"_qs), Def(u"good"_qs), Def(u"fine"_qs)}},
        {u"行"_qs, u"行"_qs, u"xing2"_qs, u"hang4"_qs, {Def(u"to walk"_qs)}},
    });
    int position = 0;
    // This look-up has the order built before the removal, so an order left over from the old
    // store would be noticed below.
    ASSERT_TRUE(dict->FindHeadword(u"行"_qs, soSimplified, position));
    dict->RemoveDuplicateDefinitions();
    // No rebuild by the caller: the index and the orders follow the store.
    EXPECT_EQ(dict->GetSimplified(2), u"行"_qs);
    EXPECT_EQ(dict->CountEntryDefinitions(1), 2);
    EXPECT_EQ(dict->GetDefinitionCount(0), 3);
    // The remaining definitions are "good", "fine" and "to walk", and the third must be attributed
    // to entry 2.
    EXPECT_EQ(dict->GetDefinitionEntry(3), 2);
    ASSERT_TRUE(dict->FindHeadword(u"行"_qs, soSimplified, position));
    EXPECT_EQ(dict->EntryAtSortPosition(position, soSimplified), 2);
}

TEST(RemoveDuplicateDefinitions, CutsOverLongTextsOnACharacterBoundaryAndDropsTheirNotes)
{
    // 83 three-byte characters plus "ab": 251 bytes; 200 bytes would split
    // the 67th character, so 198 remain.
    const QByteArray text = QString(83, u'字').toUtf8() + "ab";
    TDictionary dict;
    dict.AssignStore(TStoreBuilder()
                         .Headword(1, 0, 0, 0, u"字"_qs, u"字"_qs, "zi4", "zi6")
                         .Definition(7, 1, text, "notes")
                         .Definition(8, 1, "second")
                         .Bytes());
    dict.Saved = true;
    dict.RemoveDuplicateDefinitions();
    EXPECT_FALSE(dict.Saved);
    dict.RebuildRecordIndex(0, 0);
    ASSERT_EQ(dict.GetDefinitionCount(0), 2);
    const int offset = int(dict.GetDefinitionPos(1) - dict.StoreBytes().data());
    // 66 characters of three bytes make the 198 bytes that fit. The rank survives the cut, and the
    // record behind must still be readable.
    EXPECT_EQ(dict.DefTextAt(offset), QString(66, u'字'));
    EXPECT_TRUE(dict.DefNotesAt(offset).isEmpty());
    EXPECT_EQ(dict.GetDefinitionRank(1), 7);
    EXPECT_EQ(AllDefinitionTexts(dict).last(), u"second"_qs);
}

TEST(RemoveDuplicateDefinitions, ACutTextKeepsAnEmptyNotesFieldAtTheEndOfTheStore)
{
    // Texts cut to 198, 199 and 200 bytes (ASCII heads before three-byte
    // characters): the record must still hold the terminator of its now
    // empty notes, even with no record after it.
    for (const QByteArray& head : {QByteArray(), QByteArray("a"), QByteArray("ab"), QByteArray("abc")}) {
        SCOPED_TRACE(head.constData());
        const QByteArray text = head + QString(83, u'字').toUtf8();
        // Counts the head plus as many whole characters as fit into 200 bytes. Heads of 0, 1, 2
        // and 3 bytes give 198, 1 + 198 = 199, 2 + 198 = 200 and 3 + 195 = 198.
        const qsizetype kept = head.size() + 3 * ((200 - head.size()) / 3);
        TDictionary dict;
        dict.AssignStore(TStoreBuilder()
                             .Headword(1, 0, 0, 0, u"字"_qs, u"字"_qs, "zi4", "zi6")
                             .Definition(7, 1, text, "notes")
                             .Bytes());
        dict.RemoveDuplicateDefinitions();
        dict.RebuildRecordIndex(0, 0);
        ASSERT_EQ(dict.GetDefinitionCount(0), 1);
        EXPECT_EQ(dict.SortKeyOfDefinition(1), QString::fromUtf8(text.left(kept)));
        const int offset = int(dict.GetDefinitionPos(1) - dict.StoreBytes().data());
        EXPECT_EQ(dict.DefNotesAt(offset), QString());
        // The text begins 13 bytes into the record. Adding its length leads to its terminator, and
        // one more byte to that of the empty notes.
        const qsizetype notesEnd = offset + 13 + kept + 1;
        // Checked before the byte is read: with no record behind this one, a terminator left out
        // would put the index past the end of the store.
        ASSERT_LT(notesEnd, dict.StoreBytes().size());
        EXPECT_EQ(dict.StoreBytes().at(notesEnd), '\0');
    }
}

// The last argument is the language, and 0 stands for every language. So the part of speech
// changes in German alone, the category 5 in both languages, and user flag 1 is cleared in English
// alone.
TEST(BulkChanges, ReplaceLabelsAndClearFlagsPerLanguage)
{
    auto dict = MakeDictionary({{u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs,
                                 {Labelled(u"book"_qs, 1, 3, 5, dfUserFlag1 | dfUserFlag2),
                                  Labelled(u"Buch"_qs, 2, 3, 5, dfUserFlag1 | dfImported),
                                  Labelled(u"volume"_qs, 1, 4, 6, dfUserFlag1)}}});
    dict->ReplacePartOfSpeech(3, 9, 2);
    dict->ReplaceCategory(5, 8, 0);
    dict->ClearUserFlag(1, 1);
    // Store order: the English definitions, then the German one.
    EXPECT_EQ(dict->GetDefinitionPartOfSpeech(1), 3);
    EXPECT_EQ(dict->GetDefinitionPartOfSpeech(2), 4);
    EXPECT_EQ(dict->GetDefinitionPartOfSpeech(3), 9);
    EXPECT_EQ(dict->GetDefinitionCategory(1), 8);
    EXPECT_EQ(dict->GetDefinitionCategory(2), 6);
    EXPECT_EQ(dict->GetDefinitionCategory(3), 8);
    // Clearing one user flag leaves the other in place.
    EXPECT_EQ(dict->GetDefinitionFlags(1), dfUserFlag2);
    EXPECT_EQ(dict->GetDefinitionFlags(2), 0);
    EXPECT_EQ(dict->GetDefinitionFlags(3), dfUserFlag1 | dfImported);
}

TEST(Counts, LabelUseEntriesWithDefinitionsAndSuffixMarks)
{
    auto dict = MakeDictionary({
        {u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs,
         {Labelled(u"book"_qs, 1, 3, 5, dfUserFlag1), Labelled(u"Buch"_qs, 2, 3, 0, dfUserFlag2),
          Labelled(u"volume"_qs, 1, 3, 0, dfUserFlag1 | dfUserFlag2)}},
        {u"人"_qs, u"人"_qs, u"ren2"_qs, u"jan4"_qs, {}},
        {u"大"_qs, u"大"_qs, u"da4"_qs, u"daai6"_qs, {Def(u"big"_qs), Def(QString(), 2)}},
    });
    auto counts = std::make_unique<TLabelUseCounts>();
    (*counts)[0][0][0] = 99;
    // The table is reset before counting; otherwise the 99 put in above would still be part of the
    // sum, which must come out as 1.
    dict->CountLabelUse(*counts);
    // The first index picks parts of speech, categories or user flags, the second is the language
    // less one, the third the label or flag number. "book" and "volume" have part of speech 3 in
    // language 1, hence 2.
    EXPECT_EQ((*counts)[0][0][3], 2);
    EXPECT_EQ((*counts)[0][0][0], 1);
    EXPECT_EQ((*counts)[0][1][3], 1);
    EXPECT_EQ((*counts)[1][0][5], 1);
    EXPECT_EQ((*counts)[1][0][0], 2);
    // "volume" carries both user flags and is counted under each: flag 1 has "book" and "volume",
    // flag 2 in English has "volume" alone.
    EXPECT_EQ((*counts)[2][0][1], 2);
    EXPECT_EQ((*counts)[2][0][2], 1);
    EXPECT_EQ((*counts)[2][1][2], 1);

    // Language 0 accepts a definition in any language, which holds for 书 and 大; 人 has none.
    EXPECT_EQ(dict->CountEntriesWithDefinitions(0), 2);
    EXPECT_EQ(dict->CountEntriesWithDefinitions(1), 2);
    EXPECT_EQ(dict->CountEntriesWithDefinitions(2), 1);   // an empty text composes nothing
    EXPECT_EQ(dict->CountEntriesWithDefinitions(3), 0);

    EXPECT_EQ(dict->CountVerbalSuffixMarks(), 0);
    dict->SetSegType(2, segCanSuffix);
    dict->SetSegType(3, segCanSuffix);
    EXPECT_EQ(dict->CountVerbalSuffixMarks(), 2);
}

TEST(Counts, SegmentationExportCodes)
{
    auto dict = ThreeWords();
    // segNever and segAlways decide the code by themselves, as 1 and 5. For segNormal it follows
    // from the frequency, and segCanSuffix is treated likewise: with sfOften both give 3.
    const struct {
        quint8 type;
        quint8 frequency;
        quint8 code;
    } cases[] = {
        {segNormal, sfNormal, 0}, {segNever, 0, 1},        {segNormal, sfRare, 2},
        {segNormal, sfOften, 3},  {segNormal, sfVeryOften, 4}, {segAlways, 0, 5},
        {segCanSuffix, sfOften, 3},
    };
    for (const auto& c : cases) {
        dict->SetSegType(1, c.type);
        dict->SetSegFrequency(1, c.frequency);
        EXPECT_EQ(dict->GetSegExportCode(1), c.code) << int(c.type) << ' ' << int(c.frequency);
    }
    // 0 is no valid entry number and yields the code of a normal word.
    EXPECT_EQ(dict->GetSegExportCode(0), 0);
}

TEST(Counts, DefinitionExportFilter)
{
    auto dict = MakeDictionary({{u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs,
                                 {Labelled(u"a"_qs, 1, 0, 5, dfUserFlag1 | dfUserFlag2),
                                  Labelled(u"b"_qs, 1, 0, 0, dfImported | dfUserFlag2),
                                  Labelled(u"c"_qs, 1, 0, 5, 0)}}});
    dict->GetDefinitionCount(0);
    const auto offset = [&](int def) { return int(dict->GetDefinitionPos(def) - dict->StoreBytes().data()); };
    // A value of -1 sets no condition, while 0 is a condition of its own: neither user flag, or
    // category 0. User flag 2 does not match a, which carries both flags and goes under flag 1.
    // Amended 0 admits just the imported b, but 1 does not shut b out, as the last case shows.
    const struct {
        TDefFilter filter;
        bool a, b, c;
    } cases[] = {
        {{-1, -1, -1}, true, true, true},
        {{0, -1, -1}, false, true, false},
        {{-1, 1, -1}, true, false, false},
        {{-1, 2, -1}, false, true, false},
        {{-1, 0, -1}, false, false, true},
        {{-1, -1, 5}, true, false, true},
        {{1, 2, 0}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.filter.Amended << ',' << c.filter.UserFlag << ',' << c.filter.Category);
        EXPECT_EQ(dict->DefinitionMatchesFilter(offset(1), c.filter), c.a);
        EXPECT_EQ(dict->DefinitionMatchesFilter(offset(2), c.filter), c.b);
        EXPECT_EQ(dict->DefinitionMatchesFilter(offset(3), c.filter), c.c);
    }
}

// Caches of entry values kept from one import to the next compare the
// content generation: every change must give a new one, those that move
// no ChangeCount too, and a new dictionary never has the generation of an
// earlier one.
TEST(ContentGeneration, EveryChangeGivesANewOne)
{
    struct TCase {
        const char* Change;
        std::function<void(TDictionary&)> Apply;
    };
    const TCase cases[] = {
        {"frequency", [](TDictionary& d) { d.SetFrequency(1, 7); }},
        {"rank", [](TDictionary& d) { d.SetRank(1, 2); }},
        {"segmentation type", [](TDictionary& d) { d.SetSegType(1, segNever); }},
        {"segmentation frequency", [](TDictionary& d) { d.SetSegFrequency(1, 0x10); }},
        {"definition rank", [](TDictionary& d) { d.SetDefinitionRank(1, 5); }},
        {"definition flags", [](TDictionary& d) { d.SetDefinitionFlags(1, 1); }},
        {"stored word", [](TDictionary& d) { d.StoreWord(2, WordData(u"人"_qs, u"人"_qs, u"Ren2"_qs, u""_qs), 0, false, 3, {}); }},
        {"deleted entry", [](TDictionary& d) { d.DeleteEntry(3); }},
        {"rebuilt index", [](TDictionary& d) { d.RebuildRecordIndex(d.GetEntryCount(), 0); }},
        {"replaced store", [](TDictionary& d) { d.AssignStore(QByteArray(d.StoreBytes().toByteArray())); }},
        {"cleared", [](TDictionary& d) { d.Clear(); }},
    };
    for (const TCase& c : cases) {
        // A new dictionary per case, so that each change is measured alone and the clearing or
        // deleting of one case cannot spoil the next.
        auto dict = ThreeWords();
        const quint64 before = dict->ContentGeneration();
        c.Apply(*dict);
        EXPECT_NE(dict->ContentGeneration(), before) << c.Change;
    }

    // Look-ups build the headword orders, which changes no contents.
    auto dict = ThreeWords();
    const quint64 read = dict->ContentGeneration();
    EXPECT_FALSE(dict->IsCapitalizedWord(u"人"_qs, 1));
    // Reading a value twice checks that plain access leaves the generation alone as well.
    EXPECT_EQ(dict->GetFrequency(1), dict->GetFrequency(1));
    EXPECT_EQ(dict->ContentGeneration(), read);

    quint64 earlier = 0;
    {
        // The first dictionary is destroyed at the end of this block, and the next one may be
        // created at the same address. Its generation must still differ, so that a cache holding
        // the old number cannot take the new dictionary for the former one.
        auto first = ThreeWords();
        earlier = first->ContentGeneration();
    }
    EXPECT_NE(ThreeWords()->ContentGeneration(), earlier);
}
