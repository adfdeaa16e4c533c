// The ranks of the shipped dictionary: readings of a character by how often
// they are used, reference-only entries and proper nouns after their
// siblings, the commoner traditional form before the rarer one, and
// definitions by their entries.
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "tests/dictionary/ScopedDataFolders.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/tools/maindict/SampleCharDataTest.h"
#include "tools/maindict/DefinitionRanks.h"
#include "tools/maindict/DictionaryFigures.h"
#include "tools/maindict/EntryRanks.h"
#include "tools/maindict/FormFrequencies.h"

using namespace Qt::StringLiterals;

namespace {

using EntryRanks = SampleCharDataTest;

// The entries in rank order, as "headword pinyin".
QStringList RankedOrder(const QList<TRankedEntry>& Entries, const TPinluCounts& Pinlu, TRankReport& Report)
{
    const QList<int> ranks = RankEntries(Entries, Pinlu, {}, Report);
    QStringList order(Entries.size());
    for (const TRankedEntry& e : Entries)
        order[ranks[e.Entry] - 1] = e.Simplified + u' ' + e.Pinyin;
    return order;
}

}  // namespace

TEST_F(EntryRanks, PinluCountsInTheStoredForm)
{
    const TPinluCounts pinlu = ReadPinluCounts(
        u"# comment\nU+4E0A\tkHanyuPinlu\tshàng(12308) shang(392)\nU+5417\tkMandarin\tma\n"
        "U+7740\tkHanyuPinlu\tzhe(10643) zháo(545) xxx(3) zhuó\n"_s);
    ASSERT_EQ(pinlu.size(), 2);
    const QList<std::pair<QString, qint64>> shang{{u"shang4"_s, 12308}, {u"shang5"_s, 392}};
    EXPECT_EQ(pinlu.value(u'上'), shang);
    const QList<std::pair<QString, qint64>> zhe{{u"zhe5"_s, 10643}, {u"zhao2"_s, 545}};   // unreadable ones left out
    EXPECT_EQ(pinlu.value(u'着'), zhe);
}

TEST_F(EntryRanks, ReadingsByUseReferencesAndProperNounsLast)
{
    const TPinluCounts pinlu{{u'上', {{u"shang4"_s, 12308}, {u"shang5"_s, 392}}},
                             {u'吗', {{u"ma5"_s, 1456}, {u"ma2"_s, 93}}},
                             {u'干', {{u"gan4"_s, 1464}, {u"gan1"_s, 482}}}};
    int entry = 0, line = 0;
    auto row = [&](const QString& word, const QString& pinyin, qint64 count, const QStringList& defs) {
        ++entry;
        return TRankedEntry{entry, word, word, pinyin, defs, count, line++};
    };
    const QList<TRankedEntry> entries{
        row(u"上"_s, u"shang3"_s, 100000, {u"see 上声 (上聲, shǎngshēng)"_s}),
        row(u"上"_s, u"shang4"_s, 100000, {u"on top"_s}),
        row(u"吗"_s, u"ma3"_s, 40000, {u"see 吗啡 (嗎啡, mǎfēi)"_s}),
        row(u"吗"_s, u"ma2"_s, 40000, {u"what?"_s}),
        row(u"吗"_s, u"ma5"_s, 40000, {u"(question particle)"_s}),
        row(u"妈"_s, u"ma1"_s, 20000, {u"mother"_s}),
        row(u"干"_s, u"gan1"_s, 30000, {u"old variant of 乾"_s}),
        row(u"干"_s, u"gan1"_s, 30000, {u"dry"_s}),
        row(u"干"_s, u"gan4"_s, 30000, {u"to do"_s}),
        row(u"王"_s, u"Wang2"_s, 5000, {u"surname Wang"_s}),
        row(u"王"_s, u"wang2"_s, 5000, {u"king"_s}),
        row(u"东西"_s, u"dong1 xi1"_s, 4000, {u"east and west"_s}),
        row(u"东西"_s, u"dong1 xi5"_s, 4000, {u"thing"_s}),
        row(u"万俟"_s, u"Mo4 qi2"_s, 0, {}),
    };
    TRankReport report;
    EXPECT_EQ(RankedOrder(entries, pinlu, report),
              (QStringList{u"上 shang4"_s, u"吗 ma5"_s, u"干 gan4"_s, u"妈 ma1"_s, u"干 gan1"_s, u"干 gan1"_s,
                           u"王 wang2"_s, u"王 Wang2"_s, u"东西 dong1 xi1"_s, u"东西 dong1 xi5"_s, u"吗 ma2"_s,
                           u"上 shang3"_s, u"吗 ma3"_s, u"万俟 Mo4 qi2"_s}));
    // The dry 干 before its old variant: a reference after its sibling of
    // the same reading.
    const QList<int> ranks = RankEntries(entries, pinlu, {}, report);
    EXPECT_LT(ranks[8], ranks[7]);
    EXPECT_EQ(report.SplitByReading, 2 * (2 + 3 + 3));
    EXPECT_EQ(report.ProperNouns, 2);
}

// Where simplified Chinese writes two characters alike, CC-CEDICT lists
// the rare one's line first (后 "empress" before 後 "back", 噹 "dong" before
// 當, 葯 "leaf of the iris" before 藥): the commoner traditional form goes
// first among the entries of one headword and reading.
TEST_F(EntryRanks, CommonerTraditionalFormFirst)
{
    const TCharFrequencies frequencies = ReadCharFrequencies(
        u"U+540E\tkFrequency\t4\nU+5F8C\tkFrequency\t1\nU+5679\tkFrequency\t5\nU+7576\tkFrequency\t1\n"
        "U+85E5\tkFrequency\t4\nU+9418\tkFrequency\t3\nU+937E\tkFrequency\t4\nU+8868\tkFrequency\t2\n"
        "U+9336\tkFrequency\t5\nU+5E36\tkFrequency\t1\nU+91CC\tkFrequency\t3\nU+88E1\tkFrequency\t2\n"
        "U+5F8C\tkGradeLevel\t2\n"_s);
    int entry = 0, line = 0;
    auto row = [&](const QString& simplified, const QString& traditional, const QString& pinyin, qint64 count,
                   const QString& definition) {
        ++entry;
        return TRankedEntry{entry, simplified, traditional, pinyin, {definition}, count, line++};
    };
    const QList<TRankedEntry> entries{
        row(u"后"_s, u"后"_s, u"Hou4"_s, 100000, u"surname Hou"_s),
        row(u"后"_s, u"后"_s, u"hou4"_s, 100000, u"empress"_s),
        row(u"后"_s, u"後"_s, u"hou4"_s, 100000, u"back"_s),
        row(u"当"_s, u"噹"_s, u"dang1"_s, 90000, u"(onom.) dong"_s),
        row(u"当"_s, u"當"_s, u"dang1"_s, 90000, u"to be"_s),
        row(u"当"_s, u"當"_s, u"dang4"_s, 90000, u"at or in the very same..."_s),
        // The variant line stays after every entry with a meaning.
        row(u"药"_s, u"葯"_s, u"yao4"_s, 80000, u"leaf of the iris"_s),
        row(u"药"_s, u"藥"_s, u"yao4"_s, 80000, u"(variant) 葯 (yào)"_s),
        row(u"药"_s, u"藥"_s, u"yao4"_s, 80000, u"medicine"_s),
        // Counted by the traditional form (jieba lacks the simplified one):
        // the rarer form's larger count does not put it first.
        row(u"钟"_s, u"鍾"_s, u"zhong1"_s, 5000, u"handleless cup"_s),
        row(u"钟"_s, u"鐘"_s, u"zhong1"_s, 3000, u"clock"_s),
        // A word is as rare as its rarest character: 錶 (5) after 表 (2).
        row(u"表带"_s, u"錶帶"_s, u"biao3 dai4"_s, 700, u"watchband"_s),
        row(u"表带"_s, u"表帶"_s, u"biao3 dai4"_s, 700, u"watch strap"_s),
        // Stored as 裏, the form the import reads 裡 as: as common as 裡.
        row(u"里"_s, u"里"_s, u"li3"_s, 600, u"Li (surname)"_s),
        row(u"里"_s, u"裏"_s, u"li3"_s, 600, u"inside"_s),
        // Neither form listed: CC-CEDICT's order stays.
        row(u"锈"_s, u"鏽"_s, u"xiu4"_s, 500, u"to rust"_s),
        row(u"锈"_s, u"銹"_s, u"xiu4"_s, 500, u"rust"_s),
    };
    auto texts = [&](const QList<int>& ranks) {
        QStringList order(entries.size());
        for (const TRankedEntry& e : entries)
            order[ranks[e.Entry] - 1] = e.Traditional + u' ' + e.Pinyin + u' ' + e.Definitions.first();
        return order;
    };
    TRankReport report;
    EXPECT_EQ(texts(RankEntries(entries, {}, frequencies, report)),
              (QStringList{u"後 hou4 back"_s, u"后 hou4 empress"_s, u"后 Hou4 surname Hou"_s, u"當 dang1 to be"_s,
                           u"當 dang4 at or in the very same..."_s, u"噹 dang1 (onom.) dong"_s,
                           u"藥 yao4 medicine"_s, u"葯 yao4 leaf of the iris"_s, u"藥 yao4 (variant) 葯 (yào)"_s,
                           u"鐘 zhong1 clock"_s, u"鍾 zhong1 handleless cup"_s, u"表帶 biao3 dai4 watch strap"_s,
                           u"錶帶 biao3 dai4 watchband"_s, u"裏 li3 inside"_s, u"里 li3 Li (surname)"_s,
                           u"鏽 xiu4 to rust"_s, u"銹 xiu4 rust"_s}));
    EXPECT_EQ(report.RarerForms, 6);
}

// The builder's figure: of the readings whose forms kFrequency tells apart
// (variant lines left out), those whose first entry is the rarer form.
TEST_F(EntryRanks, FigureNamesTheRarerFormsFirst)
{
    const TCharFrequencies frequencies{{U'后', 4}, {U'後', 1}, {U'鐘', 3}, {U'鍾', 4}};
    TDictionary* dict = GetDictionary();
    AddWords(*dict, {{u"后"_s, u"后"_s, u"hou4"_s, u""_s, {Def(u"empress"_s)}},
                     {u"后"_s, u"後"_s, u"hou4"_s, u""_s, {Def(u"back"_s)}},
                     {u"钟"_s, u"鍾"_s, u"zhong1"_s, u""_s, {Def(u"(variant) 鐘 (zhōng)"_s)}},
                     {u"钟"_s, u"鐘"_s, u"zhong1"_s, u""_s, {Def(u"clock"_s)}},
                     {u"锈"_s, u"鏽"_s, u"xiu4"_s, u""_s, {Def(u"to rust"_s)}},
                     {u"锈"_s, u"銹"_s, u"xiu4"_s, u""_s, {Def(u"rust"_s)}}});
    for (int e = 1; e <= 6; ++e)
        dict->SetRank(e, e);
    const TDictionaryFigures figures = CountDictionaryFigures(*dict, {}, frequencies);
    EXPECT_EQ(figures.FormGroups, 1);
    EXPECT_EQ(figures.RarerFormFirst, QStringList{u"后 hou4: 后 before 後"_s});
}

TEST_F(EntryRanks, ReferenceOnlyDefinitions)
{
    const struct {
        QStringList Definitions;
        bool ReferenceOnly;
    } cases[] = {
        {{u"see 吗啡 (嗎啡, mǎfēi)"_s}, true},
        {{u"old variant of 乾"_s, u"Used in 万俟"_s}, true},
        {{}, true},
        {{u"see 吗啡"_s, u"morphine"_s}, false},
        {{u"seesaw"_s}, false},
        {{u"(classifier) a ream of paper"_s}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsReferenceOnly(c.Definitions), c.ReferenceOnly) << c.Definitions.join(u'/').toStdString();
}

TEST_F(EntryRanks, DefinitionsFollowTheirEntries)
{
    TDictionary* dict = GetDictionary();
    AddWords(*dict, {{u"学"_s, u"學"_s, u"xue2"_s, u""_s, {Def(u"to learn"_s), Def(u"to study"_s)}},
                     {u"念书"_s, u"念書"_s, u"nian4 shu1"_s, u""_s, {Def(u"to study"_s)}}});
    dict->SetRank(1, 2);
    dict->SetRank(2, 1);
    EXPECT_EQ(RankDefinitionsByEntry(*dict), 3);
    QList<qint32> ranks;
    for (int d = 1; d <= 3; ++d)
        ranks.append(dict->GetDefinitionRank(d));
    // 念书's one definition first, then 学's in their order.
    EXPECT_EQ(ranks, (QList<qint32>{2, 3, 1}));
}
