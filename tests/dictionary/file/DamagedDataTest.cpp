// Damaged dictionary files and stores, and numbers that name no entry or
// definition: every accessor gives its default, nothing reads outside the
// store, and a damaged file on disk is left as it is. Best run under the
// address and undefined-behaviour sanitizers.
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <climits>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/file/DictionaryFileFormat.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/dictionary/ScopedDataFolders.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

// Reads and changes everything reachable from a dictionary, with numbers
// and offsets in and out of range.
void ExerciseEverything(TDictionary& d)
{
    // The list takes the two ends of the valid range, their neighbours just outside it, and the
    // int extremes. With three entries it is INT_MIN, -1, 0, 1, 3, 4 and INT_MAX. It is made once,
    // before anything is changed, and is used again for the changes further down.
    const int n = d.GetEntryCount();
    const QList<int> entries = {INT_MIN, -1, 0, 1, n, n + 1, INT_MAX};
    for (int e : entries) {
        d.GetRank(e);
        d.GetLevel(e);
        d.GetWordFlags(e);
        d.GetSimplified(e);
        d.GetTraditional(e);
        d.GetPinyin(e);
        d.GetCantonese(e);
        d.GetSimplifiedLength(e);
        d.GetTraditionalLength(e);
        d.GetEntryRecordSize(e);
        d.CountEntryDefinitions(e);
        QString text;
        d.GetReading(e, 1, text);
        d.GetReading(e, 24, text);
        TPinyinTones tones;
        d.GetPinyinTones(e, tones);
        d.CountPartSyllables(e, 2);
        d.GetSegExportCode(e);
        // Here e stands for a position in a sort order and not for an entry number.
        for (int order = 0; order <= 7; ++order)
            d.EntryAtSortPosition(e, order);
    }
    // The searches are fed with strings read from the store itself, so where bytes are damaged the
    // text searched for is damaged in the same way.
    for (int e = 1; e <= n; ++e) {
        int position = 0;
        d.FindHeadword(d.GetSimplified(e), soSimplified, position);
        d.FindEntry(d.GetSimplified(e), d.GetTraditional(e), d.GetPinyin(e), d.GetCantonese(e));
        d.FindEntryByForms(d.GetTraditional(e), {}, d.GetCantonese(e), false, false, QStringLiteral("v"), true);
    }
    const int defs = d.GetDefinitionCount(0);
    // The number serves as a definition number in the first calls and as a position in the inner
    // loops, where 7 numbers, 6 languages and 5 orders make 210 lookups.
    for (int def : {INT_MIN, -1, 0, 1, defs, defs + 1, INT_MAX}) {
        d.GetDefinitionLanguage(def);
        d.GetDefinitionRank(def);
        d.GetDefinitionRecordSize(def);
        d.GetDefinitionEntry(def);
        d.SortKeyOfDefinition(def);
        for (int language = 0; language <= 5; ++language)
            for (int order = -1; order <= 3; ++order)
                d.DefinitionAtSortPosition(def, language, order);
    }
    const int used = int(d.StoreBytes().size());
    // INT_MAX - 12 and INT_MAX are there for overflow: a bounds test that adds a record size to
    // such an offset leaves the range of int before it compares. With an empty store, used is 0
    // and the offsets derived from it are negative or just past the end.
    for (int offset : {INT_MIN, -1, 0, 4, used - 13, used - 1, used, INT_MAX - 12, INT_MAX}) {
        d.DefTextAt(offset);
        d.DefNotesAt(offset);
        d.DefCategoryLabelAt(offset);
        d.DefinitionMatchesFilter(offset, TDefFilter{0, 1, 2});
    }
    TLabelUseCounts counts;
    d.CountLabelUse(counts);
    d.CountEntriesWithDefinitions(1);
    // Changes begin here, after the reads, so that the reads meet the damage as it was loaded. The
    // target rank n + 5 lies past the last entry.
    d.MoveEntryRank(1, n + 5);
    d.MoveDefinitionRank(defs, 1);
    d.RenumberEntryRanks(0);
    d.RenumberDefinitionRanks(0);
    // These are still the numbers made from the first count. Storing and deleting inside the loop
    // can change which of them name an entry, so stale numbers are tried too.
    for (int e : entries) {
        d.SetSegFrequency(e, sfOften);
        d.SetDefinitionCategory(e, 1);
        d.StoreWord(e, WordData(u"一"_qs, u"一"_qs, u"yi1"_qs, u"jat1"_qs), 1, true, 2, {Def(u"one"_qs)});
        d.DeleteEntry(e);
    }
    d.RemoveDuplicateDefinitions();
    // The count is read afresh, because the loop above may have changed it and n would be out of
    // date.
    d.RebuildRecordIndex(d.GetEntryCount(), 0);
    d.DeleteLanguageDefinitions(2);
}

// Gives an empty array when the file can't be opened, so an absent file and an empty one look the
// same to the caller.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DamagedDataTest : public ::testing::Test {
protected:
    // Without this permission the first save would be refused and there would be no file to
    // damage.
    void SetUp() override { GetOptions()->UserFolderAllowed = true; }
    void TearDown() override { FreeOptions(); }

    // Being a member, the folders are set up before SetUp and last until after TearDown, and each
    // test gets its own.
    TScopedDataFolders m_folders;
};

TEST_F(DamagedDataTest, EveryFlippedOrCutFileLoadsWithoutHarm)
{
    auto dict = MakeDictionary({
        {u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs, {Def(u"book"_qs), Def(u"Buch"_qs, 2, u"n"_qs)}},
        {u"人"_qs, u"人"_qs, u"ren2"_qs, u"jan4"_qs, {}},
        {u"大"_qs, u"大"_qs, u"da4"_qs, u"daai6"_qs, {Def(u"big"_qs), Def(u"large"_qs)}},
    });
    ASSERT_TRUE(dict->SaveDictionary(false));
    const QString main = UserFolder + MainDictFileName;
    const QByteArray good = Contents(main);

    QList<QByteArray> damaged;
    // Every byte gives two cases: the file with that byte changed, and the file cut just before
    // it. Even offsets flip the lowest bit and odd ones all eight, so the leading 'b' (0x62)
    // becomes 0x63 and the 'w' after it (0x77) becomes 0x88. The cuts run from an empty file to
    // one that lacks its last byte.
    for (qsizetype i = 0; i < good.size(); ++i) {
        QByteArray bytes = good;
        bytes[i] = char(bytes[i] ^ (i % 2 ? 0xFF : 0x01));
        damaged << bytes << good.left(i);
    }
    for (const QByteArray& bytes : damaged) {
        QFile file(main);
        // Opening with WriteOnly truncates, so nothing of the previous, perhaps longer, case
        // remains behind the new bytes.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes to disk; the load below opens the file by itself and has to
        // see them.
        file.close();
        TScopedMessageBoxScript boxes({idOk});
        TDictionary loaded;
        // The result is ignored on purpose. Whether a case loads depends on which byte was hit;
        // what counts is that the file stays as it is and the dictionary can still be used.
        loaded.LoadDictionary();
        ASSERT_EQ(Contents(main), bytes);
        ExerciseEverything(loaded);
    }
}

TEST(DamagedStores, MutatedStoresReadWithoutHarm)
{
    auto source = MakeDictionary({
        {u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs, {Def(u"book{note}"_qs), Def(u"Buch"_qs, 2, u"n"_qs)}},
        {u"一个"_qs, u"一個"_qs, u"yi1 ge4"_qs, u"jat1 go3"_qs, {}},
        {u"大"_qs, u"大"_qs, u"da4"_qs, u"daai6"_qs, {Def(u"big"_qs), Def(QString(300, u'x'))}},
    });
    const QByteArray good = source->StoreBytes().toByteArray();
    // The fixed seed makes the rounds repeat exactly, so a failure can be run again.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes = good;
        // The upper bound is exclusive, so a round makes 1 to 5 changes. They may hit the same
        // byte twice.
        for (int k = int(random.bounded(1, 6)); k > 0; --k) {
            // Besides a random byte, the extremes 0x00 and 0xFF are favoured, and so is '{', which
            // opens the note in a text such as book{note}.
            const char values[] = {char(random.bounded(256)), '\0', char(0xFF), '{'};
            bytes[random.bounded(int(bytes.size()))] = values[random.bounded(4)];
        }
        // About one round in four is also cut short, to a length from nothing up to the full size.
        if (random.bounded(4) == 0)
            bytes.truncate(random.bounded(int(bytes.size()) + 1));
        TDictionary dict;
        // AssignStore is given record bytes alone, so the language list has to be copied
        // separately.
        dict.Languages = source->Languages;
        dict.AssignStore(bytes);
        dict.RemoveDuplicateDefinitions();
        // Counts of INT_MAX claim far more records than the store can hold, so the rebuild has to
        // end by what the store contains and not by the counts.
        dict.RebuildRecordIndex(INT_MAX, INT_MAX, true);
        ExerciseEverything(dict);
    }
}

// After random deletions and replacements inside built orders, a search
// finds a headword exactly when a live entry of the order holds it, at the
// first such position (entries added since are not in the order yet).
TEST(DamagedStores, SearchesStayRightAfterDeletionsAndReplacements)
{
    QRandomGenerator random(7);
    const QString texts[] = {u"一"_qs, u"丁"_qs, u"一丁"_qs, u"七"_qs};
    for (int round = 0; round < 200; ++round) {
        TDictionary dict;
        // There are 1 to 11 entries but only four texts, so from five entries on at least two
        // share a headword. The check for the first position depends on such runs.
        const int n = int(random.bounded(1, 12));
        for (int i = 0; i < n; ++i) {
            const QString& word = texts[random.bounded(4)];
            TChinWordData data = WordData(word, word, u"yi1"_qs, u"jat1"_qs);
            data.Rank = int(random.bounded(5));
            dict.StoreWord(-1, data, 1, false, 3, {Def(u"a"_qs)});
        }
        dict.RebuildRecordIndex(n, 0);
        // The order has to exist before the deletions. Built afterwards, it would be made from the
        // changed store, and the search would not meet deleted entries inside it.
        dict.EnsureSortIndex(soSimplified);
        // The same number may be drawn twice, so deleting an entry that is already deleted is
        // covered as well.
        for (int k = int(random.bounded(n + 1)); k > 0; --k)
            dict.DeleteEntry(int(random.bounded(1, n + 1)));
        for (int k = 0; k < 2; ++k) {
            const QString& word = texts[random.bounded(4)];
            // The number runs from 0 to n + 1, one beyond the original entries on both sides.
            dict.StoreWord(int(random.bounded(n + 2)), WordData(word, word, u"yi1"_qs, {}), 1, true, 0, {});
        }
        for (const QString& text : texts) {
            SCOPED_TRACE(round);
            int position = 0;
            const bool found = dict.FindHeadword(text, soSimplified, position);
            bool held = false;
            // A plain scan of the order gives the expected answer. Positions start at 1, so an ID
            // list of size 4 covers positions 1 to 3.
            for (int p = 1; p < dict.SortIndexes[soSimplified].IDs.size(); ++p)
                held = held || dict.GetSimplified(dict.EntryAtSortPosition(p, soSimplified)) == text;
            ASSERT_EQ(found, held) << text.toStdString();
            // When the text isn't found, the position has no meaning to check.
            if (!held)
                continue;
            ASSERT_EQ(dict.GetSimplified(dict.EntryAtSortPosition(position, soSimplified)), text);
            // Nothing before the position may hold the text. If the order reads 一, 一, 七, a search
            // for 一 has to answer 1, although a binary search might land on 2 first.
            for (int p = position - 1; p >= 1; --p)
                ASSERT_NE(dict.GetSimplified(dict.EntryAtSortPosition(p, soSimplified)), text);
        }
    }
}

} // namespace
