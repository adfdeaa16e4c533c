// The import run: new and merged words, the merge modes, the proper-name
// retry, rows made alike by normalisation, the verbal-suffix rule, user
// flag and category, the rows files, the order of the rows, a cancelled run
// and a rejected header.
#include <gtest/gtest.h>

#include "dictionary/exchange/DictImport.h"
#include "foundation/settings/Options.h"
#include "tests/dictionary/exchange/ImportFixture.h"
#include "tests/dictionary/progress/CancelOnProgress.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace {

class ImportRun : public TImportTest {};

const QString Zhong = u"中 中 [zhong1] /within/"_s;

} // namespace

TEST_F(ImportRun, NewWordsAreAddedAndCompleted)
{
    EXPECT_EQ(Import({Zhong, u"行 行 [xing2] /to walk/"_s, u"們 们 [men5] /plural marker/"_s}), 3);
    EXPECT_EQ(import.CountTagged(ImportRowAdded), 3);
    ASSERT_EQ(dict->GetEntryCount(), 3);
    const int walk = Entry(u"行"_s, u"行"_s, u"xing2"_s);
    ASSERT_GT(walk, 0);
    EXPECT_EQ(dict->GetCantonese(walk), u"hang4"_s);   // derived from the characters
    EXPECT_EQ(dict->GetSegType(walk), segCanSuffix);     // "to ..." in English
    EXPECT_TRUE(dict->IsImported(walk));
    const int zhong = Entry(u"中"_s, u"中"_s, u"zhong1"_s);
    EXPECT_EQ(dict->GetSegType(zhong), 0);
    for (int d : EntryDefinitionNumbers(zhong))
        EXPECT_TRUE(dict->GetDefinitionFlags(d) & dfImported);
    // Ranks are renumbered 1..N at the end.
    QList<qint32> ranks;
    for (int e = 1; e <= 3; ++e)
        ranks.append(dict->GetRank(e));
    std::sort(ranks.begin(), ranks.end());
    EXPECT_EQ(ranks, (QList<qint32>{1, 2, 3}));
}

TEST_F(ImportRun, MergeModes)
{
    const struct {
        quint8 Mode;
        QStringList Expected;
    } cases[] = {
        {0, {u"centre"_s}},
        {1, {u"centre"_s, u"within"_s}},
        {2, {u"within"_s, u"centre"_s}},
        {3, {u"within"_s}},
    };
    for (const auto& c : cases) {
        FreeDictionary();
        dict = GetDictionary();
        dict->Languages = QStringList{u"English=1"_s};
        AddWords(*dict, {{u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s, {Def(u"centre"_s)}}});
        EXPECT_EQ(Import({Zhong}, c.Mode), 1) << int(c.Mode);
        ASSERT_EQ(dict->GetEntryCount(), 1);
        EXPECT_EQ(EntryDefinitions(1), c.Expected) << int(c.Mode);
        EXPECT_EQ(import.CountTagged(ImportRowMerged), 1);
    }
}

TEST_F(ImportRun, BlanksAtTheLineEndAddNoDefinition)
{
    // "Add import definition after existing" over an entry that has one.
    const QStringList cases[] = {
        {u"中 中 [zhong1] /within/ "_s},
        {u"中 中 [zhong1] /within/ / "_s},
        {u"Simplified\tMandarin_0\tDefinitions"_s, u"中\tzhong1\twithin/ "_s},
    };
    for (const QStringList& rows : cases) {
        SCOPED_TRACE(rows.last().toStdString());
        FreeDictionary();
        dict = GetDictionary();
        dict->Languages = QStringList{u"English=1"_s};
        AddWords(*dict, {{u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s, {Def(u"centre"_s)}}});
        EXPECT_EQ(Import(rows, 1), 1);
        EXPECT_EQ(EntryDefinitions(1), (QStringList{u"centre"_s, u"within"_s}));
        QString shown;
        dict->GetDefinitions(1, 1, shown);
        EXPECT_FALSE(shown.endsWith(u'/')) << shown.toStdString();
    }
}

TEST_F(ImportRun, BracesAreNotesOnlyInTheOwnFormat)
{
    const struct {
        QStringList Rows;
        QString Text, Notes;
    } cases[] = {
        {{u"中 中 [zhong1] /to use as a venue (e.g. use {a restaurant} as the venue {for a farewell party})/"_s},
         u"to use as a venue (e.g. use {a restaurant} as the venue {for a farewell party})"_s, {}},
        {{u"中 中 [zhong1] /curly brackets { }/"_s}, u"curly brackets { }"_s, {}},
        {{u"中 中 [zhong1] /use {a restaurant} as the venue {for a farewell party}/"_s},
         u"use {a restaurant} as the venue {for a farewell party}"_s, {}},
        {{u"Simplified\tMandarin_0\tDefinitions"_s,
          u"中\tzhong1\tuse {a restaurant} as the venue< R=1 >{for a farewell party}"_s},
         u"use {a restaurant} as the venue"_s, u"for a farewell party"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rows.last().toStdString());
        FreeDictionary();
        dict = GetDictionary();
        dict->Languages = QStringList{u"English=1"_s};
        ASSERT_EQ(Import(c.Rows), 1);
        // As stored, and as a saved dictionary loads it again: a brace of the
        // text is no old-style note.
        TDictionary loaded;
        loaded.AssignStore(dict->StoreBytes().toByteArray());
        loaded.RebuildRecordIndex(0, 0, true);
        for (TDictionary* d : {dict, &loaded}) {
            const TExistingDefRecArray defs = d->ListEntryDefinitions(1);
            ASSERT_EQ(defs.size(), 1);
            EXPECT_EQ(d->DefTextAt(defs[0].Offset), c.Text);
            EXPECT_EQ(d->DefNotesAt(defs[0].Offset), c.Notes);
        }
    }
}

TEST_F(ImportRun, WordsOnlyLeavesExistingEntriesAlone)
{
    AddWords(*dict, {{u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s, {Def(u"centre"_s)}}});
    EXPECT_EQ(Import({Zhong, u"行 行 [xing2] /to walk/"_s}, 1, true, true), 1);
    EXPECT_EQ(EntryDefinitions(Entry(u"中"_s, u"中"_s, u"zhong1"_s)), QStringList{u"centre"_s});
    const int walk = Entry(u"行"_s, u"行"_s, u"xing2"_s);
    ASSERT_GT(walk, 0);
    EXPECT_TRUE(EntryDefinitions(walk).isEmpty());
    EXPECT_EQ(RowsFile(IgnoredImportRowsFile), QStringList{Zhong});
}

TEST_F(ImportRun, RejectedRowsGoToTheirFiles)
{
    // A file left by an earlier run goes, also when this one has no row
    // for it.
    QFile stale(UserFolder + IgnoredImportRowsFile);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    const QStringList rows = {
        u"Simplified\tTraditional\tMandarin_0\tDefinitions"_s,
        u"中\t中\tzhong1\twithin"_s,
        u"X\tX\tx1\tnot Chinese"_s,         // fails the word checks
        u"\t\tzhong1\tno headword"_s,       // cannot be read
    };
    EXPECT_EQ(Import(rows, 1, false), 0);
    EXPECT_EQ(RowsFile(IgnoredImportRowsFile), (QStringList{rows[0], rows[1]}));
    const QStringList invalid = RowsFile(InvalidImportRowsFile);
    ASSERT_EQ(invalid.size(), 3);
    EXPECT_EQ(invalid[0], rows[0]);
    EXPECT_TRUE(invalid.contains(rows[2]) && invalid.contains(rows[3]));
    // Named by their lines in the file, the header's counted, in file order.
    const QList<TRefusedRow> refused = import.RefusedRows(5);
    ASSERT_EQ(refused.size(), 2);
    EXPECT_EQ(refused[0].Line, 3);
    EXPECT_EQ(refused[0].Reason, rrUnknownSyllable);
    EXPECT_EQ(refused[1].Line, 4);
    EXPECT_EQ(refused[1].Reason, rrParse);
    EXPECT_EQ(import.RefusedRows(1).size(), 1);

    // A run without rejected rows leaves no files, not even a header.
    EXPECT_EQ(Import({rows[0], rows[1]}), 1);
    EXPECT_FALSE(QFile::exists(UserFolder + IgnoredImportRowsFile));
    EXPECT_FALSE(QFile::exists(UserFolder + InvalidImportRowsFile));
}

TEST_F(ImportRun, RowsOfKnownHeadwordsComeFirst)
{
    AddWords(*dict, {{u"行"_s, u"行"_s, u"xing2"_s, u"hang4"_s, {Def(u"go"_s)}}});
    Import({Zhong, u"行 行 [Xing2] /Xing/"_s, u"行 行 [xing2] /to walk/"_s});
    EXPECT_EQ(import.Rows.Texts(),
              (QStringList{u"行 行 [xing2] /to walk/"_s, u"行 行 [Xing2] /Xing/"_s, Zhong}));
}

TEST_F(ImportRun, ProperNameFoundUnderItsCapitalisedReading)
{
    AddWords(*dict, {{u"中"_s, u"中"_s, u"Zhong1"_s, u"Jung1"_s, {Def(u"Zhong"_s)}}});
    EXPECT_EQ(Import({u"中 中 [zhong1] /Zhong, a surname/"_s}), 1);
    EXPECT_EQ(dict->GetEntryCount(), 1);
    EXPECT_EQ(dict->GetPinyin(1), u"Zhong1"_s);
    // A definition in lower case makes it another word.
    EXPECT_EQ(Import({u"中 中 [zhong1] /Zhong/middle/"_s}), 1);
    EXPECT_EQ(dict->GetEntryCount(), 2);
}

TEST_F(ImportRun, RowsMadeAlikeByNormalisationAreOneEntry)
{
    FreeCharData();
    TCharDataSourceTexts sources = WordCharDataSources();
    sources.UnihanReadings += u"U+5147\tkMandarin\txiōng\nU+51F6\tkMandarin\txiōng\n"_s;
    sources.UnihanIRGSources += u"U+5147\tkRSUnicode\t10.4\nU+5147\tkTotalStrokes\t6\n"
                                u"U+51F6\tkRSUnicode\t17.2\nU+51F6\tkTotalStrokes\t4\n"_s;
    QString error;
    ASSERT_TRUE(WriteCharDataFixture(SharedFolder, sources, error)) << error.toStdString();
    // 兇 becomes 凶 in the traditional headword, so the first and the last
    // row are one word. The rows are sorted as written: the entry of the
    // row between them is stored last, and the dictionary's headword orders
    // were built before the run (with 中), so only the run knows the twin.
    AddWords(*dict, {{u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s, {Def(u"centre"_s)}}});
    EXPECT_EQ(Import({u"兇 凶 [xiong1] /terrible/"_s, u"兒 儿 [er2] /son/"_s, u"凶 凶 [xiong1] /vicious/terrible/"_s}), 3);
    EXPECT_EQ(import.CountTagged(ImportRowMerged), 1);
    EXPECT_EQ(dict->GetEntryCount(), 3);
    EXPECT_EQ(EntryDefinitions(Entry(u"凶"_s, u"凶"_s, u"xiong1"_s)), (QStringList{u"terrible"_s, u"vicious"_s}));
}

TEST_F(ImportRun, VerbalSuffixRule)
{
    dict->PartsOfSpeech.append(u"verb (v)=1"_s);
    const QString header = u"Simplified\tTraditional\tMandarin_0\tDefinitions"_s;
    Import({header, u"行\t行\txing2\twalk< P=v >"_s, u"中\t中\tzhong1\tto hit< P=n >"_s,
            u"人\t人\tRen2\tto be a person"_s});
    EXPECT_EQ(dict->GetSegType(Entry(u"行"_s, u"行"_s, u"xing2"_s)), segCanSuffix);   // a verb
    EXPECT_EQ(dict->GetSegType(Entry(u"中"_s, u"中"_s, u"zhong1"_s)), segCanSuffix);  // "to "
    EXPECT_EQ(dict->GetSegType(Entry(u"人"_s, u"人"_s, u"Ren2"_s)), 0);               // a name

    // A Seg_Suffix column decides by itself.
    Import({header + u"\tSeg_Suffix"_s, u"地\t地\tdi4\tto ground\t0"_s});
    EXPECT_EQ(dict->GetSegType(Entry(u"地"_s, u"地"_s, u"di4"_s)), 0);
}

TEST_F(ImportRun, UserFlagAndCategory)
{
    dict->Categories.append(u"Food (F)=7"_s);
    Import({Zhong}, 1, true, false, 2, 7);
    for (int d : EntryDefinitionNumbers(1)) {
        EXPECT_EQ(dict->GetDefinitionFlags(d), dfImported | dfUserFlag2);
        EXPECT_EQ(dict->GetDefinitionCategory(d), 7);
    }
}

TEST_F(ImportRun, CheckMarksFindTheEntryAgain)
{
    const QString marked = u"們? 们 [men5] /plural marker/"_s;
    EXPECT_EQ(Import({marked}), 1);
    ASSERT_EQ(dict->GetEntryCount(), 1);
    EXPECT_EQ(dict->GetTraditional(1), u"們"_s);
    EXPECT_TRUE(dict->TraditionalNeedsCheck(1));
    EXPECT_EQ(Import({marked}), 1);
    EXPECT_EQ(import.CountTagged(ImportRowMerged), 1);
    EXPECT_EQ(dict->GetEntryCount(), 1);
    EXPECT_TRUE(dict->TraditionalNeedsCheck(1));
}

TEST_F(ImportRun, PlusMarkedColumnUpdatesTheMatchedEntry)
{
    AddWords(*dict, {{u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s, {Def(u"centre"_s)}}});
    Import({u"Simplified\tTraditional\tMandarin_0\t+Cantonese_0"_s, u"中\t中\tzhong1\tjung3"_s}, 0, false);
    ASSERT_EQ(dict->GetEntryCount(), 1);
    EXPECT_EQ(dict->GetCantonese(1), u"jung3"_s);
    // Matching nothing, the new entry's reading has no '+'.
    Import({u"Simplified\tTraditional\t+Mandarin_0\tCantonese_0"_s, u"行\t行\txing2\thang4"_s});
    EXPECT_EQ(Entry(u"行"_s, u"行"_s, u"xing2"_s), 2);
}

TEST_F(ImportRun, RejectedHeaderChangesNothing)
{
    AddWords(*dict, {{u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s, {Def(u"centre"_s)}}});
    dict->Saved = true;
    const QByteArray before = dict->StoreBytes().toByteArray();
    EXPECT_EQ(Import({u"Simplified\tDefinitions"_s, u"行\tto walk"_s}), 0);
    EXPECT_TRUE(dict->Saved);
    EXPECT_EQ(dict->StoreBytes().toByteArray(), before);
}

TEST_F(ImportRun, CancelPartWayKeepsTheStoredRows)
{
    QStringList rows;
    for (int i = 0; i < 300; ++i)
        rows.append(u"中 中 [zhong1] /sense %1/"_s.arg(i));
    // Cancel is pressed once the bar has moved: the first change of the
    // percentage (row 3 of 300) lets it through.
    {
        const TCancelOnProgress cancel;
        EXPECT_EQ(Import(rows), 2);
    }
    EXPECT_EQ(import.CountTagged(ImportRowAdded) + import.CountTagged(ImportRowMerged), 2);
    EXPECT_EQ(EntryDefinitions(1), (QStringList{u"sense 0"_s, u"sense 1"_s}));
    // The rows not reached are in neither file.
    EXPECT_FALSE(QFile::exists(UserFolder + IgnoredImportRowsFile));
    EXPECT_FALSE(QFile::exists(UserFolder + InvalidImportRowsFile));
}

TEST(ImportSteps, DefinitionsLookCapitalised)
{
    const struct {
        QStringList Texts;
        bool Capitalised;
    } cases[] = {
        {{u"Zhong"_s}, true},
        {{u"(x)"_s, u"Zhong"_s}, true},
        {{u"Zhong"_s, u"middle"_s}, false},
        {{u"middle"_s, u"Zhong"_s}, false},
        {{u"123"_s}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        TDefsDataArray defs;
        for (const QString& text : c.Texts)
            defs.append(Def(text));
        EXPECT_EQ(DefinitionsLookCapitalised(defs), c.Capitalised) << c.Texts.join(u'/').toStdString();
    }
}

TEST_F(ImportRun, YiBuTonesAreOffForTheRunAndRestoredAfterIt)
{
    GetOptions()->SetYiBuTones(2);
    // The run stores 一 in its own tone whatever the user shows, and puts
    // the setting back.
    EXPECT_EQ(Import({u"一 一 [yi2] /one/"_s}), 1);
    EXPECT_EQ(dict->GetPinyin(1), u"yi1"_s);
    EXPECT_EQ(GetOptions()->YiBuTones, 2);
    FreeOptions();
}
