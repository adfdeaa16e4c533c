// The shipped pattern files, as the data step builds them, through the
// program's loader.
#include <gtest/gtest.h>

#include "dictionary/patterns/ChinesePatterns.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/dictionary/patterns/BuiltPatterns.h"
#include "tests/support/QtPrinters.h"

TEST(PatternFilesIntegrationTest, ShippedTablesLoadAndAnswer)
{
    // Must come before the first GetChinesePatterns call: its constructor points SharedFolder at
    // the built files and frees the module, so the next query loads from there. A missing file is
    // reported without ending the test, so the checks below still run and fail too.
    TBuiltPatterns built;
    TdmChinesePatterns* p = GetChinesePatterns();
    EXPECT_GT(p->tblCustomSegments.RecordCount(), 0);
    EXPECT_GT(p->tblRomPatterns.RecordCount(), 0);

    // Suffix contexts for words of one to nine characters, both scripts.
    struct {
        const char16_t* Candidate;
        bool Simplified;
    } const suffixed[] = {
        {u"我们", true}, {u"朋友們", false}, {u"吃了", true}, {u"看着", true},
        {u"看著", false}, {u"去过", true}, {u"中华人民共和国成立了", true},
    };
    // Keeping one character masks the rest, so 朋友們 is looked up as ^^們 and 我们 as ^们. Each suffix
    // therefore needs a row for the length of the word before it.
    for (const auto& c : suffixed)
        EXPECT_TRUE(p->MatchPatternContext(u"。"_qs, QString::fromUtf16(c.Candidate), u"，"_qs, 1, c.Simplified))
            << QString::fromUtf16(c.Candidate).toStdString();
    EXPECT_FALSE(p->MatchPatternContext({}, u"我的"_qs, {}, 1, true));

    QString cut;
    p->FindCustomSegmentPattern(u"南京市长江大桥通车了"_qs, true, cut);
    // The longest listed prefix decides, and digits are word lengths: 322 reads 南京市/长江/大桥. The
    // trailing 通车了 lies outside the prefix and adds no digits.
    EXPECT_EQ(cut, u"322"_qs);

    QString simp, trad, mand, cant;
    EXPECT_TRUE(p->MatchRomanizationPattern(u"两个人"_qs, {}, {}, true, simp, trad, mand, cant, 0));
    EXPECT_EQ(simp, u"两/个"_qs);
    EXPECT_EQ(trad, u"兩/個"_qs);
    EXPECT_EQ(mand, u"liang3/ge4"_qs);
}

TEST(PatternFilesIntegrationTest, ShippedSuffixContextsGiveSuffixedCandidates)
{
    TBuiltPatterns built;
    auto dict = MakeDictionary({
        {u"朋友"_qs, u"朋友"_qs, "peng2 you5", "pang4 yau5", {Def("friend")}},
        {u"吃"_qs, u"吃"_qs, "chi1", "hek3", {Def("to eat")}},
        {u"了"_qs, u"了"_qs, "le5", "liu5", {Def("(completed action marker)")}},
    });
    // Entries are numbered from 1 in the order given, so this is 吃. Entry 1 keeps its default type
    // and is still expected to get its plural candidate.
    dict->SetSegType(2, segCanSuffix);
    struct {
        const char16_t* Text;
        int Entry;
        int SuffixEntry;
    } const cases[] = {
        {u"朋友们来了", 1, -1},   // plural: 们 has no entry here
        {u"吃了饭", 2, 3},         // verbal suffix 了
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        TSegCandidates candidates;
        int maxLength = 0;
        ASSERT_TRUE(dict->CollectSegCandidates({}, text.constData(), maxLength, candidates, soSimplified,
                                               wdAutomatic, nullptr, int(text.size()), {}));
        // An assertion, because Items[1] is read next. Items[0] is the bare word and Items[1] the
        // same word with its suffix: lengths 2 and 3 for 朋友们, 1 and 2 for 吃了.
        ASSERT_EQ(candidates.Count, 2) << text.toStdString();
        const TSegCandidate& suffixed = candidates.Items[1];
        EXPECT_EQ(suffixed.Entry, c.Entry);
        EXPECT_EQ(suffixed.Length, candidates.Items[0].Length + 1);
        EXPECT_EQ(suffixed.SuffixLength, 1);
        // The suffix is still accepted when the dictionary has no entry for it; SuffixEntry is
        // then -1.
        EXPECT_EQ(suffixed.SuffixEntry, c.SuffixEntry);
        EXPECT_EQ(maxLength, suffixed.Length);
    }
}
