#pragma once
// The conversion segmenter's tests: the process-wide dictionary filled with
// a few words (ranks as given), the character data of the sample sources
// and pattern tables of the test's own rows; all freed again afterwards.
#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <initializer_list>
#include <memory>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "foundation/Global.h"
#include "targets/Targets.h"
#include "tests/dictionary/patterns/PatternFixture.h"
#include "tests/targets/DocFormats.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/QtPrinters.h"

struct TRankedWord {
    TFixtureWord Word;
    qint32 Rank = 0;
};

// One run's records, with one record more than a run may fill: its text
// tells whether a step wrote past the last.
struct TConversionRecords {
    std::array<TWordInfo, MaxConversionWords + 1> Words;
    TConversionRecords() { Words[MaxConversionWords].Items[wiSimplified].Text = QStringLiteral("beyond"); }
    bool BeyondUntouched() const { return Words[MaxConversionWords].Items[wiSimplified].Text == u"beyond"; }
    // The texts of one item of records from .. count - 1, '|' between.
    QString Division(int from, int count, int item = wiSimplified) const
    {
        QStringList texts;
        for (int k = from; k < count; ++k)
            texts.append(Words[k].Items[item].Text);
        return texts.join(u'|');
    }
};

class ConversionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CharFolder = new TCharDataFolder(); }
    static void TearDownTestSuite()
    {
        delete CharFolder;
        CharFolder = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(CharFolder->IsValid()) << CharFolder->Error().toStdString();
        // The character data loads once from its own folder and stays.
        FreeCharData();
        const QString shared = SharedFolder;
        SharedFolder = CharFolder->Path();
        GetCharData();
        SharedFolder = shared;
        UsePatterns({}, {});
        UseWords({
            {{u"朋友"_qs, u"朋友"_qs, "peng2 you5", "pang4 yau5", {Def("friend")}}},
            {{u"们"_qs, u"們"_qs, "men5", "mun4", {Def("plural marker")}}},
            {{u"我们"_qs, u"我們"_qs, "wo3 men5", "ngo5 mun4", {Def("we")}}},
            {{u"老"_qs, u"老"_qs, "lao3", "lou5", {Def("old")}}},
            {{u"师们"_qs, u"師們"_qs, "shi1 men5", "si1 mun4", {Def("masters")}}},
            {{u"一"_qs, u"一"_qs, "yi1", "jat1", {Def("one")}}},
            {{u"个"_qs, u"個"_qs, "ge4", "go3", {Def("measure word")}}},
            {{u"人"_qs, u"人"_qs, "ren2", "jan4", {Def("person")}}},
            {{u"长江"_qs, u"長江"_qs, "Chang2 jiang1", "Coeng4 gong1", {Def("Yangtze")}}},
            {{u"长"_qs, u"長"_qs, "chang2", "coeng4", {Def("long")}}},
        });
    }
    void TearDown() override
    {
        Patterns.reset();
        FreeDictionary();
        FreeCharData();
    }

    // A fresh process dictionary of the words, entry k the k-th.
    static void UseWords(std::initializer_list<TRankedWord> words)
    {
        FreeDictionary();
        TDictionary* dict = GetDictionary();
        dict->Languages = QStringList{QStringLiteral("English=1"), QStringLiteral("German=2")};
        dict->PartsOfSpeech = QStringList{QStringLiteral("- (-)=0")};
        dict->Categories = QStringList{QStringLiteral("- (-)=0")};
        for (const TRankedWord& w : words)
            AddWords(*dict, {w.Word});
        // Building the headword orders numbers the ranks 1 .. N; built
        // first, they keep the ranks as given, equal ones too.
        dict->EnsureSortIndex(soSimplified);
        dict->EnsureSortIndex(soTraditional);
        int entry = 0;
        for (const TRankedWord& w : words)
            dict->SetRank(++entry, w.Rank);
    }

    // Custom segment rows (simplified, traditional, cut) and romanization
    // pattern rows (simplified, traditional, Mandarin, Cantonese, before,
    // after, cut).
    void UsePatterns(const TPatternRows& segments, const TPatternRows& romPatterns)
    {
        Patterns.reset();
        Patterns = std::make_unique<TScopedPatterns>(segments, romPatterns);
    }

    static TBWDocFormat Format(quint8 script, TRomanizationScheme scheme = rsNone, quint8 language = 0)
    {
        return MakeDocFormat(script, scheme, language);
    }

    // What a whole run makes through the target's entry point, from record
    // start on: the source-script texts of the records, '|' between.
    QString Segment(const QString& text, bool strictWords = true, bool strictEntry = false,
                    const TBWDocFormat& target = Format(1, rsPinyinDigits, 1), const TBWDocFormat& source = Format(1))
    {
        const int count = App.SegmentForConversion(Records.Words.data(), 0, strictWords, strictEntry, target, source,
                                                   QString(), QString(), text);
        return Records.Division(0, count, source.Script == 2 ? wiTraditional : wiSimplified);
    }

    inline static TCharDataFolder* CharFolder = nullptr;
    std::unique_ptr<TScopedPatterns> Patterns;
    TDummyApp App;
    TConversionRecords Records;
};
