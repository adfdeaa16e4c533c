/*
 * Checks which words the dictionary offers as starting at the first character of a run of text,
 * and how the list that holds them is kept. The text goes through Collect into
 * CollectSegCandidates, and Rows turns the resulting list into plain arrays that can be compared
 * whole. Small dictionaries are built in a fixed order, so the expected rows can name entries by
 * number. Suffixed forms also need pattern rows, which stay in force as long as a TScopedPatterns
 * object lives. The later tests add a map of the source's own word divisions, and the last ones
 * call the list and character helpers directly.
 */
#include <QHash>
#include <gtest/gtest.h>
#include <random>

#include "dictionary/segmentation/CandidateList.h"
#include "dictionary/segmentation/SegCandidateCollector.h"
#include "dictionary/segmentation/SegLookupCache.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/dictionary/patterns/PatternFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

// A candidate as (entry, length, suffix length, suffix entry, keep credit,
// division credit) for compact expectations.
using TRow = std::array<int, 6>;

// Reads just the first Count items, so whatever lies in the list beyond Count cannot influence a
// comparison. The order of the items is kept and is part of what the tests expect.
std::vector<TRow> Rows(const TSegCandidates& c)
{
    std::vector<TRow> rows;
    for (int i = 0; i < c.Count; ++i) {
        const TSegCandidate& s = c.Items[i];
        rows.push_back({s.Entry, s.Length, s.SuffixLength, s.SuffixEntry, s.KeepCredit, s.DivisionCredit});
    }
    return rows;
}

// MaxLength starts at -1 because a search without a match reports 0; a value left unwritten
// therefore shows up as a difference.
struct TCollected {
    bool Found = false;
    int MaxLength = -1;
    TSegCandidates Candidates;
};

// The text is handed over as a pointer and a length, so the run ends at text.size(). A map holds
// one character per text character, '1' where a division of the source begins and '0' elsewhere;
// null means there is no map. The cast relies on QChar having the layout of a char16_t.
TCollected Collect(TDictionary& dict, const QString& text, TWordDivisionMode mode = wdAutomatic,
                   const char16_t* map = nullptr, const QString& before = {}, const QString& after = {},
                   int order = soSimplified)
{
    TCollected r;
    r.Candidates.Count = 7;   // whatever was there before is replaced
    r.Found = dict.CollectSegCandidates(before, text.constData(), r.MaxLength, r.Candidates, order, mode,
                                        reinterpret_cast<const QChar*>(map), int(text.size()), after);
    return r;
}

// 中 1, 中国 2, 中国人 3, 人民 4, 国 5.
std::unique_ptr<TDictionary> ChinaDictionary()
{
    return MakeDictionary({
        {u"中"_qs, u"中"_qs, "zhong1", "jung1", {Def("middle")}},
        {u"中国"_qs, u"中國"_qs, "Zhong1 guo2", "Jung1 gwok3", {Def("China")}},
        {u"中国人"_qs, u"中國人"_qs, "Zhong1 guo2 ren2", "Jung1 gwok3 yan4", {Def("Chinese person")}},
        {u"人民"_qs, u"人民"_qs, "ren2 min2", "yan4 man4", {Def("people")}},
        {u"国"_qs, u"國"_qs, "guo2", "gwok3", {Def("country")}},
    });
}

} // namespace

TEST(CollectSegCandidatesTest, EveryHeadwordThatStartsHere)
{
    auto dict = ChinaDictionary();
    // 中, 中国 and 中国人 are headwords, 中国人民 is not, so the longest match is 3. 人民 is a headword too,
    // but it begins at the third character and must not be listed.
    TCollected r = Collect(*dict, u"中国人民"_qs);
    EXPECT_TRUE(r.Found);
    EXPECT_EQ(r.MaxLength, 3);
    EXPECT_EQ(r.Candidates.Selected, -1);
    EXPECT_EQ(Rows(r.Candidates), (std::vector<TRow>{{1, 1, 0, -1, 0, 0}, {2, 2, 0, -1, 0, 0}, {3, 3, 0, -1, 0, 0}}));

    // With soTraditional the text is compared with the traditional headwords, so 中國人 finds the
    // same three entries.
    r = Collect(*dict, u"中國人"_qs, wdAutomatic, nullptr, {}, {}, soTraditional);
    EXPECT_EQ(r.MaxLength, 3);
    EXPECT_EQ(r.Candidates.Count, 3);

    r = Collect(*dict, u"中国"_qs.left(1));   // the run ends after one character
    EXPECT_EQ(Rows(r.Candidates), (std::vector<TRow>{{1, 1, 0, -1, 0, 0}}));

    // 民 occurs inside 人民 and 中 is a headword, but neither makes a word that begins at the first
    // character.
    r = Collect(*dict, u"民中"_qs);
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(r.MaxLength, 0);
    EXPECT_EQ(r.Candidates.Count, 0);

    TDictionary empty;
    r = Collect(empty, u"中国"_qs);
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(r.Candidates.Count, 0);
}

TEST(CollectSegCandidatesTest, AgreesWithAPlainScanAtEveryPosition)
{
    // Many headwords over a four-character alphabet, so that prefixes
    // share long ranges of the order; a few deleted.
    const QString alphabet = u"一二三四"_qs;
    // The fixed seed gives the same words and the same text on each run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    QHash<QString, int> entries;
    TDictionary dict;
    dict.Languages = QStringList{u"English=1"_qs};
    // Words have 1 to 5 characters out of 4, which allows 4 + 16 + 64 + 256 + 1024 = 1364
    // different ones, so 300 can be reached. Repeats are skipped to keep one entry per word,
    // because the hash can hold just one number for it.
    while (entries.size() < 300) {
        QString word;
        for (int n = 1 + int(random() % 5); n > 0; --n)
            word += alphabet[random() % 4];
        if (entries.contains(word))
            continue;
        entries.insert(word, dict.StoreWord(-1, WordData(word, word, "yi1", "yat1"), 0, false, 3, {Def(word)}));
    }
    dict.RebuildRecordIndex(dict.GetEntryCount(), 0);
    for (int e = 1; e <= dict.GetEntryCount(); ++e)
        entries[dict.GetSimplified(e)] = e;   // numbers after the rebuild
    // Deletes entries 5, 42, 79 and so on up to 264, eight in all. The word is taken out of the
    // hash first, while its record can still be read. No rebuild follows, so the other numbers
    // stay valid.
    for (int e = 5; e <= dict.GetEntryCount(); e += 37) {
        entries.remove(dict.GetSimplified(e));
        dict.DeleteEntry(e);
    }

    QString text;
    for (int n = 0; n < 60; ++n)
        text += alphabet[random() % 4];
    for (int i = 0; i < text.size(); ++i) {
        std::vector<TRow> expected;
        // The bound by the remaining characters matters: past the end, mid() returns the same
        // shortened text for each greater length, and the last word would be expected several
        // times. Ten is more than the longest word stored, which has five characters.
        for (int length = 1; length <= qMin(10, int(text.size()) - i); ++length) {
            const int entry = entries.value(text.mid(i, length), 0);
            if (entry)
                expected.push_back({entry, length, 0, -1, 0, 0});
        }
        // The expected rows are in ascending length, as the search must deliver them. At most five
        // words can begin at one position, so the limit of the list is not reached here.
        EXPECT_EQ(Rows(Collect(dict, text.mid(i)).Candidates), expected) << i;
    }
}

TEST(CollectSegCandidatesTest, DeletedEntriesNeverMisdirectTheSearch)
{
    auto dict = ChinaDictionary();
    EXPECT_EQ(Collect(*dict, u"中国人民"_qs).Candidates.Count, 3);   // the search's tables are built now
    dict->DeleteEntry(2);   // 中国, in the middle of the 中 range
    dict->DeleteEntry(1);   // 中, first of the range
    // The survivor 中国人 keeps number 3, since deleting does not renumber. It must be found although
    // both shorter words that led to it in the order are gone.
    const TCollected r = Collect(*dict, u"中国人民"_qs);
    EXPECT_TRUE(r.Found);
    EXPECT_EQ(Rows(r.Candidates), (std::vector<TRow>{{3, 3, 0, -1, 0, 0}}));
    EXPECT_EQ(Rows(Collect(*dict, u"国人"_qs).Candidates), (std::vector<TRow>{{5, 1, 0, -1, 0, 0}}));
}

TEST(CollectSegCandidatesTest, WordsStoredAfterASearchAreFound)
{
    auto dict = ChinaDictionary();
    // Besides finding 人民 with its 2 characters, this search makes sure the tables exist before the
    // new word is stored, so the next one cannot succeed merely by building them for the first
    // time.
    EXPECT_EQ(Collect(*dict, u"人民币"_qs).MaxLength, 2);
    AddWords(*dict, {{u"人民币"_qs, u"人民幣"_qs, "ren2 min2 bi4", "yan4 man4 bai6", {Def("renminbi")}}});
    EXPECT_EQ(Rows(Collect(*dict, u"人民币"_qs).Candidates), (std::vector<TRow>{{4, 2, 0, -1, 0, 0}, {6, 3, 0, -1, 0, 0}}));
}

// Using the collector directly splits the work: Prepare takes the dictionary and the order, and
// Collect then names neither. After a change to the dictionary, Prepare has to run again before
// the next Collect.
TEST(CollectSegCandidatesTest, APreparedCollectorSeesChangesOnceItIsPreparedAgain)
{
    auto dict = ChinaDictionary();
    TSegCandidateCollector collector;
    const QString text = u"人民币"_qs;
    const auto collect = [&] {
        TSegCandidates c;
        int longest = 0;
        collector.Collect({}, text.constData(), longest, c, wdAutomatic, nullptr, int(text.size()), {}, nullptr);
        return Rows(c);
    };
    collector.Prepare(*dict, soSimplified);
    EXPECT_EQ(collect(), (std::vector<TRow>{{4, 2, 0, -1, 0, 0}}));
    AddWords(*dict, {{u"人民币"_qs, u"人民幣"_qs, "ren2 min2 bi4", "yan4 man4 bai6", {Def("renminbi")}}});
    collector.Prepare(*dict, soSimplified);
    EXPECT_EQ(collect(), (std::vector<TRow>{{4, 2, 0, -1, 0, 0}, {6, 3, 0, -1, 0, 0}}));

    TDictionary empty;
    // Preparing for another dictionary must drop what was taken from the former one, otherwise 人民
    // would still be found here.
    collector.Prepare(empty, soSimplified);
    EXPECT_TRUE(collect().empty());
}

// Both entries have the headword 行, so the text cannot decide between them. If just one has
// definitions it wins, here entry 2; if both have some, the lower number wins, here entry 1.
TEST(CollectSegCandidatesTest, AnEntryWithDefinitionsIsPreferredToAnEqualOneWithout)
{
    auto noneFirst = MakeDictionary({
        {u"行"_qs, u"行"_qs, "xing2", "hang4", {}},
        {u"行"_qs, u"行"_qs, "hang2", "hong4", {Def("row")}},
    });
    EXPECT_EQ(Collect(*noneFirst, u"行"_qs).Candidates.Items[0].Entry, 2);
    auto bothDefined = MakeDictionary({
        {u"行"_qs, u"行"_qs, "xing2", "hang4", {Def("to walk")}},
        {u"行"_qs, u"行"_qs, "hang2", "hong4", {Def("row")}},
    });
    EXPECT_EQ(Collect(*bothDefined, u"行"_qs).Candidates.Items[0].Entry, 1);
}

// Supplies words, suffix marks and pattern rows for suffixed forms. The patterns member is
// constructed before SetUp runs, and each test gets a fixture object of its own, so words added by
// one test are unknown to the others.
class SuffixCandidatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dict = MakeDictionary({
            {u"朋友"_qs, u"朋友"_qs, "peng2 you5", "pang4 yau5", {Def("friend")}},      // 1
            {u"们"_qs, u"們"_qs, "men5", "mun4", {Def("plural", 1), Def("pl.")}},        // 2
            {u"吃"_qs, u"吃"_qs, "chi1", "hek3", {Def("to eat")}},                       // 3
            {u"看"_qs, u"看"_qs, "kan4", "hon3", {Def("to look")}},                      // 4
            {u"走"_qs, u"走"_qs, "zou3", "jau2", {Def("to walk")}},                      // 5
            {u"过"_qs, u"過"_qs, "guo4", "gwo3", {Def("to pass")}},                      // 6
        });
        dict->PartsOfSpeech.append(u"suffix (suff)=1"_qs);
        // 吃 and 走 may take a verbal suffix. 看 is left unmarked on purpose as the counterexample,
        // being otherwise the same kind of entry.
        dict->SetSegType(3, segCanSuffix);
        dict->SetSegType(5, segCanSuffix);
    }

    std::unique_ptr<TDictionary> dict;
    // The first row applies after a word of two characters, the other two after a word of one. The
    // last row also demands "。" as the text that follows.
    TScopedPatterns patterns{{}, {
        {u"^^们"_qs, u"^^們"_qs, u""_qs, u""_qs, u"*"_qs, u"*"_qs, u"21"_qs},
        {u"^了"_qs, u"^了"_qs, u""_qs, u""_qs, u"*"_qs, u"*"_qs, u"11"_qs},
        {u"^过"_qs, u"^過"_qs, u""_qs, u""_qs, u"*"_qs, u"。"_qs, u"11"_qs},
    }};
};

TEST_F(SuffixCandidatesTest, PluralAndVerbalSuffixesThroughPatternRows)
{
    // 们 has an entry (whose part of speech is not "suff": it still stands).
    TCollected r = Collect(*dict, u"朋友们好"_qs);
    // The suffixed row keeps the entry of its stem: 1 is 朋友, 3 the whole length 2 + 1, 1 the
    // length of the suffix and 2 the entry of 们. For a suffix without an entry the last of these
    // is -1, as with 了 below.
    EXPECT_EQ(Rows(r.Candidates), (std::vector<TRow>{{1, 2, 0, -1, 0, 0}, {1, 3, 1, 2, 0, 0}}));
    EXPECT_EQ(r.MaxLength, 3);

    // A verbal suffix needs a word that may take one; 了 has no entry.
    r = Collect(*dict, u"吃了"_qs);
    EXPECT_EQ(Rows(r.Candidates), (std::vector<TRow>{{3, 1, 0, -1, 0, 0}, {3, 2, 1, -1, 0, 0}}));
    EXPECT_EQ(Rows(Collect(*dict, u"看了"_qs).Candidates), (std::vector<TRow>{{4, 1, 0, -1, 0, 0}}));

    // No pattern row for a plural after one character.
    EXPECT_EQ(Collect(*dict, u"们们"_qs).Candidates.Count, 1);
}

TEST_F(SuffixCandidatesTest, TheTextAfterCountsOnlyWhenTheSuffixEndsTheRun)
{
    // ^过 wants "。" after it: given as TextAfter when 过 is the last
    // character of the run, else the after-text is empty.
    EXPECT_EQ(Collect(*dict, u"走过"_qs, wdAutomatic, nullptr, {}, u"。"_qs).Candidates.Count, 2);
    // One candidate is 走 alone; the suffixed form is gone because "，" is not what the row asks
    // for.
    EXPECT_EQ(Collect(*dict, u"走过"_qs, wdAutomatic, nullptr, {}, u"，"_qs).Candidates.Count, 1);
    // Here 去 follows 过 inside the run, so the "。" after the run says nothing about what follows
    // the suffix.
    EXPECT_EQ(Collect(*dict, u"走过去"_qs, wdAutomatic, nullptr, {}, u"。"_qs).Candidates.Count, 1);
}

TEST_F(SuffixCandidatesTest, CachedAnswersEqualFreshOnes)
{
    // 了 and 庆 share a slot of the cache (their codes differ by 4096), so
    // each evicts the other's answers.
    TSegLookupCache cache;
    // The order of the cases is part of the check. 吃了 returns after 吃庆 has taken its slot, and 走过
    // comes with "。", with "，" and with nothing after it, so an answer remembered for the suffix
    // character alone would be wrong for some of them.
    struct {
        QString Text, Before, After;
    } const cases[] = {
        {u"吃了"_qs, {}, {}}, {u"吃庆"_qs, {}, {}}, {u"吃了吃"_qs, {}, {}}, {u"走过"_qs, {}, u"。"_qs},
        {u"走过"_qs, {}, u"，"_qs}, {u"走过去"_qs, {}, u"。"_qs}, {u"吃了"_qs, u"「"_qs, {}}, {u"走过"_qs, {}, {}},
        {u"朋友们"_qs, {}, {}}, {u"吃庆"_qs, {}, {}}, {u"吃了"_qs, {}, {}}, {u"走过"_qs, {}, u"。"_qs},
    };
    for (const auto& c : cases) {
        TSegCandidates cached, fresh;
        int longest = 0;
        // The cache lives through the whole loop, so this call may meet answers left by earlier
        // cases. The call below passes none and serves as the reference.
        dict->CollectSegCandidates(c.Before, c.Text.constData(), longest, cached, soSimplified, wdAutomatic, nullptr,
                                   int(c.Text.size()), c.After, &cache);
        dict->CollectSegCandidates(c.Before, c.Text.constData(), longest, fresh, soSimplified, wdAutomatic, nullptr,
                                   int(c.Text.size()), c.After);
        EXPECT_EQ(Rows(cached), Rows(fresh)) << c.Text.toStdString() << " after " << c.After.toStdString();
    }
}

TEST_F(SuffixCandidatesTest, ADictionaryWordReplacesTheSuffixedFormOfItsLength)
{
    AddWords(*dict, {{u"朋友们"_qs, u"朋友們"_qs, "peng2 you5 men5", "pang4 yau5 mun4", {Def("friends")}}});
    const TCollected r = Collect(*dict, u"朋友们"_qs);
    // 朋友 plus 们 would give {1, 3, 1, 2, 0, 0}, but the new entry 7 has the same length 3 and
    // stands alone for it, with no suffix fields.
    EXPECT_EQ(Rows(r.Candidates), (std::vector<TRow>{{1, 2, 0, -1, 0, 0}, {7, 3, 0, -1, 0, 0}}));
}

// The map "1010" divides the text as 中国|人民, so the division at the start has length 2 and meets
// candidate 中国. "1000" makes one division of all four characters, which is no headword, so a
// candidate with entry -1 is appended if the mode permits. Credits equal the length of the
// division: 2 for the first map, 4 for the second.
TEST(SourceDivisionTest, CreditsAndCandidatesInEachMode)
{
    auto dict = ChinaDictionary();
    const std::vector<TRow> words{{1, 1, 0, -1, 0, 0}, {2, 2, 0, -1, 0, 0}, {3, 3, 0, -1, 0, 0}};
    struct {
        const char* Name;
        TWordDivisionMode Mode;
        const char16_t* Map;
        // Counted from 1, so 2 means Items[1]; -1 means that no candidate was chosen by the source
        // division.
        int Selected;
        // An appended division counts too: it raises the value from 3, the longest headword, to 4.
        int MaxLength;
        std::vector<TRow> Expected;
    } const cases[] = {
        {"no map", wdAutomatic, nullptr, -1, 3, words},
        {"map starts inside a division", wdAutomatic, u"0010", -1, 3, words},
        {"matched, automatic", wdAutomatic, u"1010", 2, 3,
         {{1, 1, 0, -1, 0, 0}, {2, 2, 0, -1, 0, 2}, {3, 3, 0, -1, 0, 0}}},
        {"matched, keep", wdKeepAuto, u"1010", 2, 3,
         {{1, 1, 0, -1, 0, 0}, {2, 2, 0, -1, 2, 2}, {3, 3, 0, -1, 0, 0}}},
        {"matched, keep strict as keep", wdKeepStrict, u"1010", 2, 3,
         {{1, 1, 0, -1, 0, 0}, {2, 2, 0, -1, 2, 2}, {3, 3, 0, -1, 0, 0}}},
        {"matched, ignore", wdIgnoreAuto, u"1010", 2, 3,
         {{1, 1, 0, -1, 0, 0}, {2, 2, 0, -1, 0, 2}, {3, 3, 0, -1, 0, 0}}},
        {"ignored strictly", wdIgnoreStrict, u"1010", -1, 3, words},
        {"unmatched, automatic", wdAutomatic, u"1000", 4, 4,
         {{1, 1, 0, -1, 0, 0}, {2, 2, 0, -1, 0, 0}, {3, 3, 0, -1, 0, 0}, {-1, 4, 0, -1, 4, 4}}},
        {"unmatched, keep", wdKeepAuto, u"1000", 4, 4,
         {{1, 1, 0, -1, 0, 0}, {2, 2, 0, -1, 0, 0}, {3, 3, 0, -1, 0, 0}, {-1, 4, 0, -1, 4, 4}}},
        {"unmatched, ignore, no name characters", wdIgnoreAuto, u"1000", -1, 3, words},
        {"division ends with the run", wdAutomatic, u"1000000", 4, 4,
         {{1, 1, 0, -1, 0, 0}, {2, 2, 0, -1, 0, 0}, {3, 3, 0, -1, 0, 0}, {-1, 4, 0, -1, 4, 4}}},
    };
    for (const auto& c : cases) {
        const TCollected r = Collect(*dict, u"中国人民"_qs, c.Mode, c.Map);
        EXPECT_EQ(r.Candidates.Selected, c.Selected) << c.Name;
        EXPECT_EQ(r.MaxLength, c.MaxLength) << c.Name;
        EXPECT_EQ(Rows(r.Candidates), c.Expected) << c.Name;
    }
}

TEST(SourceDivisionTest, IgnoringModeAddsNamesAndCreditsSuffixedForms)
{
    auto dict = MakeDictionary({
        {u"朋友"_qs, u"朋友"_qs, "peng2 you5", "pang4 yau5", {Def("friend")}},
    });
    TScopedPatterns patterns({}, {{u"^^们"_qs, u"^^們"_qs, u""_qs, u""_qs, u"*"_qs, u"*"_qs, u"21"_qs}});
    // The division 朋友 credits the word and the suffixed form built on it.
    TCollected r = Collect(*dict, u"朋友们"_qs, wdIgnoreAuto, u"101");
    // 们 has no entry in this dictionary, hence the suffix entry -1. Both rows receive the credit
    // 2, the length of the division 朋友, but the selection goes to the plain word, which has
    // exactly that length.
    EXPECT_EQ(Rows(r.Candidates), (std::vector<TRow>{{1, 2, 0, -1, 0, 2}, {1, 3, 1, -1, 0, 2}}));
    EXPECT_EQ(r.Candidates.Selected, 1);
    // A division of the whole selects the suffixed form itself.
    r = Collect(*dict, u"朋友们"_qs, wdIgnoreAuto, u"100");
    // Now the division has length 3, so 朋友 no longer profits and the suffixed form gets the credit
    // 3.
    EXPECT_EQ(Rows(r.Candidates), (std::vector<TRow>{{1, 2, 0, -1, 0, 0}, {1, 3, 1, -1, 0, 3}}));
    EXPECT_EQ(r.Candidates.Selected, 2);
    // 朋 alone is no name: no candidate of its own.
    r = Collect(*dict, u"朋友们"_qs, wdIgnoreAuto, u"110");
    EXPECT_EQ(Rows(r.Candidates), (std::vector<TRow>{{1, 2, 0, -1, 0, 0}, {1, 3, 1, -1, 0, 0}}));
    EXPECT_EQ(r.Candidates.Selected, -1);

    // 克 inside is typical of foreign names: the division becomes a
    // candidate, without credits in this mode.
    r = Collect(*dict, u"布克斯"_qs, wdIgnoreAuto, u"100");
    // Found remains false although the list is not empty: the sole candidate comes from the
    // division and not from the dictionary. The length is still reported as 3.
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(Rows(r.Candidates), (std::vector<TRow>{{-1, 3, 0, -1, 0, 0}}));
    EXPECT_EQ(r.Candidates.Selected, 1);
    EXPECT_EQ(r.MaxLength, 3);
}

// The list holds ten items and AppendCandidate returns the zero-based index of the new one, or -1
// if it was dropped. When the list is full, a word or a source division takes the place of the
// last suffixed form, and the items behind that form move down.
TEST(CandidateListTest, KeepsTenDroppingSuffixedFormsThenTheSourceDivision)
{
    TSegCandidates c;
    for (int length = 1; length <= 8; ++length)
        AppendCandidate(c, {length, length, 0, -1, 0, 0});
    EXPECT_EQ(AppendCandidate(c, {1, 2, 1, -1, 0, 0}), 8);    // suffixed forms while there is room
    EXPECT_EQ(AppendCandidate(c, {3, 4, 1, -1, 0, 0}), 9);
    EXPECT_EQ(AppendCandidate(c, {5, 6, 1, -1, 0, 0}), -1);   // full: a suffixed form is dropped
    EXPECT_EQ(AppendCandidate(c, {9, 9, 0, -1, 0, 0}), 9);    // a word pushes out the last suffixed form
    // The form of length 4 at index 9 had to go, so the older one of length 2 is still at index 8.
    EXPECT_EQ(c.Items[8].Length, 2);
    EXPECT_EQ(AppendCandidate(c, {-1, 10, 0, -1, 10, 10}), 9);  // so does a source division
    EXPECT_EQ(AppendCandidate(c, {10, 10, 0, -1, 0, 0}), -1);   // nothing left to give way
    EXPECT_EQ(c.Count, 10);
    EXPECT_EQ(c.Items[9].Entry, -1);
    // The word of length 9 was stored at index 9 and moved to 8 when the source division displaced
    // the suffixed form before it.
    EXPECT_EQ(FindCandidateOfLength(c, 9, true), 8);
    EXPECT_EQ(FindCandidateOfLength(c, 11, false), -1);
}

TEST(SegCandidatesTest, PluralSuffixAndNameCharacters)
{
    // Either script form is accepted, but the text must be that single character: a doubled one or
    // an empty text is refused.
    EXPECT_TRUE(IsPluralSuffix(u"们"_qs));
    EXPECT_TRUE(IsPluralSuffix(u"們"_qs));
    EXPECT_FALSE(IsPluralSuffix(u"们们"_qs));
    EXPECT_FALSE(IsPluralSuffix(u""_qs));
    EXPECT_FALSE(IsPluralSuffix(u"了"_qs));

    // The last two cases ask for more characters than the text has before its terminator. The scan
    // must stop at the zero character, since the empty literal has nothing behind it to read.
    struct {
        const char16_t* Text;
        int Length;
        bool Expected;
    } const cases[] = {
        {u"布克斯", 3, true},    // a foreign-name character inside
        {u"克布", 2, false},     // ... but not at the ends
        {u"南人", 2, true},      // a place-name character first
        {u"人南", 2, true},      // ... or last
        {u"人南", 1, false},     // only the first Length characters count
        {u"人\0南", 3, false},   // a zero character ends the text
        {u"", 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasNameChars(reinterpret_cast<const QChar*>(c.Text), c.Length, true), c.Expected)
            << QString::fromUtf16(c.Text).toStdString() << " " << c.Length;
}
