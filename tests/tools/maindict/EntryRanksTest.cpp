// The ranks of the shipped dictionary: readings of a character by how often
// they are used, reference-only entries and proper nouns after their
// siblings, and definitions by their entries.
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "tests/dictionary/ScopedDataFolders.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/tools/maindict/SampleCharDataTest.h"
#include "tools/maindict/DefinitionRanks.h"
#include "tools/maindict/EntryRanks.h"

using namespace Qt::StringLiterals;

namespace {

using EntryRanks = SampleCharDataTest;

// The entries in rank order, as "headword pinyin".
QStringList RankedOrder(const QList<TRankedEntry>& Entries, const TPinluCounts& Pinlu, TRankReport& Report)
{
    const QList<int> ranks = RankEntries(Entries, Pinlu, Report);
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
    const QList<int> ranks = RankEntries(entries, pinlu, report);
    EXPECT_LT(ranks[8], ranks[7]);
    EXPECT_EQ(report.SplitByReading, 2 * (2 + 3 + 3));
    EXPECT_EQ(report.ProperNouns, 2);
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
