// Scoring and choosing the tilings of a run over a small dictionary.
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

#include "document/segmentation/CandidateScores.h"
#include "document/segmentation/SegChooser.h"
#include "document/segmentation/Tilings.h"
#include "tests/document/DocumentFixture.h"

namespace {

// An entry of -1 stands for text the dictionary lacks, and the defaults describe a candidate
// without suffix or source credits. Length covers the whole candidate, suffix included: 看了 is
// length 2 with suffix length 1.
TSegCandidate Cand(int entry, int length, int suffixLength = 0, int suffixEntry = -1, int keep = 0, int division = 0)
{
    TSegCandidate c;
    c.Entry = entry;
    c.Length = length;
    c.SuffixLength = suffixLength;
    c.SuffixEntry = suffixEntry;
    c.KeepCredit = keep;
    c.DivisionCredit = division;
    return c;
}

// One inner list per character of the run, holding the candidates that start there. A position may
// be empty when a longer candidate covers it. The order inside a list matters, because tilings
// refer to candidates by their place in it.
TWordSegCandidates MakeRun(const QList<QList<TSegCandidate>>& positions)
{
    TWordSegCandidates run;
    for (const QList<TSegCandidate>& at : positions) {
        TSegCandidates list;
        // There is no bounds check, so a position must not get more than MaxSegCandidates
        // candidates.
        for (const TSegCandidate& c : at)
            list.Items[list.Count++] = c;
        run.append(list);
    }
    return run;
}

const TWordDivisionMode AllModes[] = {wdAutomatic, wdIgnoreAuto, wdIgnoreStrict, wdKeepAuto, wdKeepStrict};

// Up to MaxLength positions of one to three candidates of entries 1..8 or
// none, some with a suffix (entry 6) or a source-division credit.
TWordSegCandidates RandomRun(QRandomGenerator& random, int MaxLength)
{
    // The upper bound of bounded is excluded, hence the added 1: the run has 1 to MaxLength
    // positions.
    const int n = 1 + int(random.bounded(MaxLength));
    QList<QList<TSegCandidate>> positions(n);
    for (QList<TSegCandidate>& at : positions) {
        const int count = 1 + int(random.bounded(3));
        for (int k = 0; k < count; ++k) {
            // The length does not look at the end of the run, so a candidate may reach past it and
            // some runs may have no complete tiling.
            const int length = 1 + int(random.bounded(3));
            // A suffix needs a length of at least 2, so that one character is left for the word
            // before it.
            const int suffix = length > 1 && random.bounded(4) == 0 ? 1 : 0;
            // About one candidate in five gets a credit, equal to its length. The division credit
            // is then either the same or 0, which lets the two differ.
            const int credit = random.bounded(5) == 0 ? length : 0;
            at.append(Cand(int(random.bounded(10)) - 1, length, suffix, suffix ? 6 : -1, credit,
                           random.bounded(2) ? credit : 0));
        }
    }
    return MakeRun(positions);
}

class SegChooserTest : public DocumentTest {
protected:
    // Entry 1.. of the words; codes, frequency and rank through the setters.
    struct TEntry {
        QString Simplified;
        QString Pinyin;
        quint8 Type;
        quint8 Frequency;
        qint32 WordFrequency;
        qint32 Rank;
    };
    // Entries 1..8, one of each type and frequency class, with a suffix
    // (6) and words stored in parts.
    void EntriesOfEveryKind()
    {
        Entries({{u"一"_s, u"yi1"_s, segNormal, sfVeryOften, 90, 1},
                 {u"二"_s, u"er4"_s, segAlways, sfNormal, 40, 2},
                 {u"三"_s, u"san1"_s, segNever, sfNormal, 10, 3},
                 {u"四五"_s, u"si4-wu3"_s, segNormal, sfOften, 5, 4},
                 {u"六六"_s, u"liu4 liu4"_s, segNormal, sfRare, 5, 5},
                 {u"了"_s, u"le5"_s, segCanSuffix, sfNormal, 70, 6},
                 {u"七八九"_s, u"qi1-ba1 jiu3"_s, segNormal, sfNormal, 3, 7},
                 {u"十"_s, u"shi2"_s, segNormal, sfOften, 60, 8}});
    }

    // Candidates name their entries by number, counted from 1 in the order of this list. That
    // holds only if the dictionary is empty beforehand, so call it once, at the start of a test.
    void Entries(std::initializer_list<TEntry> entries)
    {
        TDictionary* dict = GetDictionary();
        for (const TEntry& e : entries)
            AddWords(*dict, {{e.Simplified, e.Simplified, e.Pinyin, QString(), {Def(u"x"_s)}}});
        // The words must be in the dictionary before their type, frequency class, frequency and
        // rank can be set by entry number.
        int entry = 1;
        for (const TEntry& e : entries) {
            dict->SetSegType(entry, e.Type);
            dict->SetSegFrequency(entry, e.Frequency);
            dict->SetFrequency(entry, e.WordFrequency);
            dict->SetRank(entry, e.Rank);
            ++entry;
        }
    }
};

}  // namespace

TEST_F(SegChooserTest, ScoresEveryPartOfATiling)
{
    Entries({{u"中国"_s, u"Zhong1 guo2"_s, segNormal, sfVeryOften, 50, 3},
             {u"人"_s, u"ren2"_s, segNormal, sfRare, 20, 7}});
    // 中国 | 人 | a character the dictionary lacks
    const TWordSegCandidates run = MakeRun({{Cand(1, 2)}, {}, {Cand(2, 1)}, {Cand(-1, 1)}});
    // A tiling has one digit per character: the place, from 1, of the candidate chosen there, or 0
    // where an earlier candidate covers the character. Here 1011 takes 中国 over two characters,
    // then 人, then the unknown one.
    const TCombInfo c = ScoreSegCandidate(u"1011"_s, run);
    EXPECT_EQ(c.VeryOftenChars, 2);
    // The rare 人 and the unknown character both count as rare singles. A rare part of one
    // character does not count in RareChars as well.
    EXPECT_EQ(c.RareSingles, 2);
    EXPECT_EQ(c.RareChars, 0);
    EXPECT_EQ(c.PartCount, 3);
    EXPECT_EQ(c.TotalChars, 4);
    // The unknown character has no frequency and does not lower the minimum.
    EXPECT_EQ(c.MinFrequency, 20);
    EXPECT_EQ(c.MaxFrequency, 50);
    // The unknown character adds 0 to the sum but still counts as a part: (50 + 20 + 0) / 3. For
    // the rank it counts as the number of entries, 2, so that it ends up behind the known ones in
    // a larger dictionary.
    EXPECT_DOUBLE_EQ(c.AvgFrequency, 70.0 / 3);
    EXPECT_EQ(c.AvgRank, 4);   // (3 + 7 + 2 entries) / 3
    EXPECT_EQ(c.LongestExtra, 1);
    EXPECT_EQ(c.GoodWords, 1);
    EXPECT_TRUE(c.HasKnownWord);
    EXPECT_EQ(c.LengthPattern, 999999001);
}

TEST_F(SegChooserTest, FrequencyLimitsStartAtTheFirstDictionaryPart)
{
    Entries({{u"人"_s, u"ren2"_s, segNormal, sfNormal, 20, 1}, {u"大"_s, u"da4"_s, segNormal, sfNormal, 30, 2}});
    // The unknown part comes first on purpose. If it set the limits, the minimum would not be the
    // 20 of the first known part. With no known part at all both limits stay at -1.
    const TCombInfo mixed = ScoreSegCandidate(u"111"_s, MakeRun({{Cand(-1, 1)}, {Cand(1, 1)}, {Cand(2, 1)}}));
    EXPECT_EQ(mixed.MinFrequency, 20);
    EXPECT_EQ(mixed.MaxFrequency, 30);
    const TCombInfo unknown = ScoreSegCandidate(u"11"_s, MakeRun({{Cand(-1, 1)}, {Cand(-1, 1)}}));
    EXPECT_EQ(unknown.MinFrequency, -1);
    EXPECT_EQ(unknown.MaxFrequency, -1);
    EXPECT_FALSE(unknown.HasKnownWord);
}

TEST_F(SegChooserTest, MeanRankIsRoundedHalfToEven)
{
    Entries({{u"甲"_s, u"jia3"_s, segNormal, sfNormal, 1, 3},
             {u"乙"_s, u"yi3"_s, segNormal, sfNormal, 1, 8},
             {u"丙"_s, u"bing3"_s, segNormal, sfNormal, 1, 6}});
    // The two means tell the rounding rules apart: cutting off would turn 5.5 into 5, and rounding
    // halves up would turn 4.5 into 5.
    EXPECT_EQ(ScoreSegCandidate(u"11"_s, MakeRun({{Cand(1, 1)}, {Cand(2, 1)}})).AvgRank, 6);   // 5.5
    EXPECT_EQ(ScoreSegCandidate(u"11"_s, MakeRun({{Cand(1, 1)}, {Cand(3, 1)}})).AvgRank, 4);   // 4.5
}

TEST_F(SegChooserTest, SuffixIsASecondPartOfItsCandidate)
{
    Entries({{u"看"_s, u"kan4"_s, segNormal, sfNormal, 5, 1}, {u"了"_s, u"le5"_s, segCanSuffix, sfNormal, 9, 2}});
    // The arguments are entry 1, length 2, a suffix of length 1 from entry 2, keep credit 2 and
    // division credit 1. With two parts the credits become 2 x 2 = 4 and 2 x 1 = 2, and the
    // maximum frequency 9 comes from the suffix.
    const TCombInfo c = ScoreSegCandidate(u"10"_s, MakeRun({{Cand(1, 2, 1, 2, 2, 1)}, {}}));
    EXPECT_EQ(c.PartCount, 2);
    EXPECT_EQ(c.SuffixChars, 1);
    EXPECT_EQ(c.KeepDivisionChars, 4);   // the credit of the candidate, once per part
    EXPECT_EQ(c.DivisionChars, 2);
    EXPECT_EQ(c.MaxFrequency, 9);
}

// Proves the order of the comparison steps. The winner is better at one step only and the loser at
// each step after it, so the test fails if a later step is asked first. The list must therefore
// stay in the order in which CompareSegCandidates decides.
TEST_F(SegChooserTest, EachStepDecidesBeforeTheLaterOnes)
{
    // Applied to a record, each makes it better at one step.
    const std::function<void(TCombInfo&)> better[] = {
        [](TCombInfo& c) { c.KeepDivisionChars += 1; },
        [](TCombInfo& c) { c.NeverChars -= 1; },
        [](TCombInfo& c) { c.AlwaysChars += 1; },
        [](TCombInfo& c) { c.RareSingles -= 1; },
        [](TCombInfo& c) { c.NumberChars += 1; },
        [](TCombInfo& c) { c.VeryOftenChars += 2; },
        [](TCombInfo& c) { c.PartedChars += 1; },
        [](TCombInfo& c) { c.VeryOftenSingles += 1, c.OftenChars -= 1; },   // same weighted sum
        [](TCombInfo& c) { c.DivisionChars += 1; },
        [](TCombInfo& c) { c.PartCount -= 1; },
        [](TCombInfo& c) { c.SuffixChars += 1; },
        [](TCombInfo& c) { c.EchoChars += 1; },
        [](TCombInfo& c) { c.LongestExtra -= 1; },
        [](TCombInfo& c) { c.MinFrequency += 1; },
        [](TCombInfo& c) { c.AvgFrequency += 0.5; },
        [](TCombInfo& c) { c.MaxFrequency += 1; },
        [](TCombInfo& c) { c.AvgRank -= 1; },
    };
    // Fields that a step lowers start above zero, so that the improved record still holds counts
    // that could occur.
    TCombInfo base;
    base.NeverChars = 2;
    base.RareSingles = 2;
    base.OftenChars = 5;
    base.PartCount = 5;
    base.LongestExtra = 3;
    base.MinFrequency = 10;
    base.AvgFrequency = 12;
    base.MaxFrequency = 20;
    base.AvgRank = 100;
    const int steps = int(std::size(better));
    for (int step = 0; step < steps; ++step) {
        TCombInfo winner = base;
        better[step](winner);
        TCombInfo loser = base;   // better at every later step
        for (int later = step + 1; later < steps; ++later)
            better[later](loser);
        // Both directions are checked: a comparison that answered true either way round would pass
        // the first line alone.
        EXPECT_TRUE(CompareSegCandidates(winner, loser)) << "step " << step + 1;
        EXPECT_FALSE(CompareSegCandidates(loser, winner)) << "step " << step + 1;
    }
    // Equal records are not better than each other. Choosing the earlier of two equal tilings
    // depends on this.
    EXPECT_FALSE(CompareSegCandidates(base, base));
}

TEST_F(SegChooserTest, TieKeepsTheEarlierTiling)
{
    Entries({{u"甲"_s, u"jia3"_s, segNormal, sfNormal, 1, 1}});
    // Two candidates of the same entry and length: two equal tilings.
    const TWordSegCandidates run = MakeRun({{Cand(1, 1), Cand(1, 1)}});
    const QStringList tilings = ListTilings(run);
    ASSERT_EQ(tilings.size(), 2);
    EXPECT_EQ(ChooseSegmentation(tilings, run, wdAutomatic), 0);
    // An empty list gives -1. The result is an index into the list passed in, so the second tiling
    // alone comes back as 0.
    EXPECT_EQ(ChooseSegmentation({}, run, wdAutomatic), -1);
    EXPECT_EQ(ChooseSegmentation({tilings[1]}, run, wdAutomatic), 0);
}

// The comparison alone would choose 四字 | 成语. Afterwards a tiling with the same length pattern but
// fewer words takes its place, except in strict mode.
TEST_F(SegChooserTest, FewerWordsOfTheSameLengthPatternWinOutsideStrictMode)
{
    // 四字成语 stored as two parts of two syllables has the pattern of
    // 四字 | 成语, which win the comparisons by their frequency class.
    Entries({{u"四字成语"_s, u"si4 zi4-cheng2 yu3"_s, segNormal, sfNormal, 1, 3},
             {u"四字"_s, u"si4 zi4"_s, segNormal, sfVeryOften, 1, 1},
             {u"成语"_s, u"cheng2 yu3"_s, segNormal, sfVeryOften, 1, 2},
             {u"四字成句"_s, u"si4 zi4-cheng2 ju4"_s, segNormal, sfRare, 1, 4}});
    const TWordSegCandidates run = MakeRun({{Cand(1, 4), Cand(2, 2)}, {}, {Cand(3, 2)}, {}});
    const QStringList tilings = ListTilings(run);
    ASSERT_EQ(tilings, (QStringList{u"1000"_s, u"2010"_s}));
    // Equal patterns are the condition for the swap, and the next check shows that the comparison
    // itself goes the other way. Together they prove that the 0 below comes from the swap.
    EXPECT_EQ(ScoreSegCandidate(tilings[0], run).LengthPattern, ScoreSegCandidate(tilings[1], run).LengthPattern);
    EXPECT_TRUE(CompareSegCandidates(ScoreSegCandidate(tilings[1], run), ScoreSegCandidate(tilings[0], run)));
    EXPECT_EQ(ChooseSegmentation(tilings, run, wdAutomatic), 0);
    EXPECT_EQ(ChooseSegmentation(tilings, run, wdKeepAuto), 0);
    EXPECT_EQ(ChooseSegmentation(tilings, run, wdKeepStrict), 1);

    // A disfavoured (rare) word keeps its own length digit: no swap.
    const TWordSegCandidates rare = MakeRun({{Cand(4, 4), Cand(2, 2)}, {}, {Cand(3, 2)}, {}});
    EXPECT_EQ(ChooseSegmentation(ListTilings(rare), rare, wdAutomatic), 1);
}

// Number words win over other words of a run of numbers, but a longer
// word that holds the number word is no reason to cut it out.
TEST_F(SegChooserTest, NumberWordsCutRunsOfNumbersOnly)
{
    Entries({{u"十六进制"_s, u"shi2 liu4 jin4 zhi4"_s, segNormal, sfOften, 1, 4},
             {u"十六"_s, u"shi2 liu4"_s, segNormal, sfNormal, 1, 1},
             {u"进"_s, u"jin4"_s, segNormal, sfNormal, 1, 2},
             {u"制"_s, u"zhi4"_s, segNormal, sfNormal, 1, 3},
             {u"三十五"_s, u"san1 shi2 wu3"_s, segNormal, sfNormal, 1, 8},
             {u"三十"_s, u"san1 shi2"_s, segNormal, sfNormal, 1, 5},
             {u"五"_s, u"wu3"_s, segNormal, sfOften, 1, 6},
             {u"十分"_s, u"shi2 fen1"_s, segNormal, sfOften, 1, 9}});
    // 十六进制 | 十六 进 制
    const TWordSegCandidates hex = MakeRun({{Cand(1, 4), Cand(2, 2)}, {}, {Cand(3, 1)}, {Cand(4, 1)}});
    ASSERT_EQ(ListTilings(hex), (QStringList{u"1000"_s, u"2011"_s}));
    // 十六 counts although it is only the beginning of the chosen word. Both tilings thus have the
    // same number credit; without it 十六 | 进 | 制 would win at that step, before frequency classes
    // and part counts are looked at.
    EXPECT_EQ(ScoreSegCandidate(u"1000"_s, hex).NumberChars, 2);
    EXPECT_EQ(ChooseSegmentation(ListTilings(hex), hex, wdAutomatic), 0);
    // 三十五 | 三十 五: the longer number word wins, against the often 五.
    const TWordSegCandidates number = MakeRun({{Cand(5, 3), Cand(6, 2)}, {}, {Cand(7, 1)}});
    EXPECT_EQ(ChooseSegmentation(ListTilings(number), number, wdAutomatic), 0);
    // A single number character inside a word counts nothing.
    EXPECT_EQ(ScoreSegCandidate(u"10"_s, MakeRun({{Cand(8, 2)}, {}})).NumberChars, 0);
}

TEST_F(SegChooserTest, LastTilingLosesItsSourceCreditsInKeepAutoMode)
{
    Entries({{u"甲"_s, u"jia3"_s, segNormal, sfOften, 1, 1}, {u"乙"_s, u"yi3"_s, segNormal, sfOften, 1, 2}});
    // 甲 | 乙 from the dictionary, or the source's division as one unknown word.
    const TWordSegCandidates run = MakeRun({{Cand(1, 1), Cand(-1, 2, 0, -1, 2, 2)}, {Cand(2, 1)}});
    const QStringList tilings = ListTilings(run);
    ASSERT_EQ(tilings, (QStringList{u"11"_s, u"20"_s}));
    EXPECT_EQ(ChooseSegmentation(tilings, run, wdKeepAuto), 0);
    EXPECT_EQ(ChooseSegmentation(tilings, run, wdKeepStrict), 1);
    // ChooseRunSegmentation works from the run alone and returns the tiling itself, not an index.
    EXPECT_EQ(ChooseRunSegmentation(run, wdKeepAuto), u"11"_s);
    EXPECT_EQ(ChooseRunSegmentation(run, wdKeepStrict), u"20"_s);
}

TEST_F(SegChooserTest, ChoiceWhileGeneratingEqualsTheChoiceFromTheList)
{
    EntriesOfEveryKind();
    // A fixed seed repeats the same sequence, so the round number in a failure message leads back
    // to the run.
    QRandomGenerator random(21);
    for (int round = 0; round < 1500; ++round) {
        const TWordSegCandidates run = RandomRun(random, 7);
        const QStringList tilings = ListTilings(run);
        for (const TWordDivisionMode mode : AllModes) {
            const int chosen = ChooseSegmentation(tilings, run, mode);
            // A run without a complete tiling gives -1 from the list and an empty string from the
            // direct choice; the two are treated as the same answer.
            ASSERT_EQ(ChooseRunSegmentation(run, mode), chosen < 0 ? QString() : tilings[chosen])
                << "round " << round << " mode " << int(mode);
        }
    }
}

TEST_F(SegChooserTest, ChoicesKeptBetweenRunsEqualFreshOnes)
{
    EntriesOfEveryKind();
    // Short runs, so that they come back, each followed by a near one: a
    // run with one value of one candidate changed.
    TEntrySegCache cache;
    QRandomGenerator random(7);
    for (int round = 0; round < 2000; ++round) {
        TWordSegCandidates run = RandomRun(random, 3);
        for (int variant = 0; variant < 2; ++variant) {
            for (const TWordDivisionMode mode : AllModes) {
                // The answer without a cache is the reference for both cached calls.
                const QString fresh = ChooseRunSegmentation(run, mode);
                // The first cached call may store the answer or find one kept from an earlier
                // round. The second, after the unused slots are overwritten, must still give the
                // same, so the cache may not let those slots decide.
                ASSERT_EQ(ChooseRunSegmentation(run, mode, &cache), fresh) << "round " << round;
                // What lies past a position's count is no part of the run.
                for (TSegCandidates& list : run)
                    for (int k = list.Count; k < MaxSegCandidates; ++k)
                        list.Items[k] = Cand(int(random.bounded(8)), 1);
                ASSERT_EQ(ChooseRunSegmentation(run, mode, &cache), fresh) << "round " << round;
            }
            static constexpr qint32 TSegCandidate::*Values[] = {
                &TSegCandidate::Entry,       &TSegCandidate::Length,     &TSegCandidate::SuffixLength,
                &TSegCandidate::SuffixEntry, &TSegCandidate::KeepCredit, &TSegCandidate::DivisionCredit};
            TSegCandidates& list = run[int(random.bounded(int(run.size())))];
            // Raising a single value by 1 makes a run that differs from the former in one field.
            // If the cache ignored that field when looking up a run, it could return the
            // neighbour's answer.
            list.Items[random.bounded(list.Count)].*Values[random.bounded(int(std::size(Values)))] += 1;
        }
    }
}

TEST_F(SegChooserTest, KeptChoicesGoWhenTheDictionaryGrows)
{
    Entries({{u"甲"_s, u"jia3"_s, segNormal, sfNormal, 1, 1},
             {u"乙"_s, u"yi3"_s, segNormal, sfNormal, 1, 2},
             {u"甲乙"_s, u"jia3 yi3"_s, segAlways, sfNormal, 1, 3}});
    const TWordSegCandidates run = MakeRun({{Cand(1, 1), Cand(3, 2)}, {Cand(2, 1)}});
    TEntrySegCache cache;
    // This call fills the cache: 甲乙 is of the type segAlways and wins as one word.
    EXPECT_EQ(ChooseRunSegmentation(run, wdAutomatic, &cache), u"20"_s);
    TDictionary* dict = GetDictionary();
    // The new type makes the kept answer wrong. The word added next does not occur in the run; it
    // serves to make the dictionary grow, after which the cache must choose afresh.
    dict->SetSegType(3, segNever);
    AddWords(*dict, {{u"丙"_s, u"丙"_s, u"bing3"_s, QString(), {Def(u"x"_s)}}});
    EXPECT_EQ(ChooseRunSegmentation(run, wdAutomatic), u"11"_s);
    EXPECT_EQ(ChooseRunSegmentation(run, wdAutomatic, &cache), u"11"_s);
}
