// Sound coverage: counts of initials, finals and components derived from
// syllable counts, and the reports of what is missing.
#include <QStringList>
#include <gtest/gtest.h>

#include <QSet>

#include "document/analysis/SoundCoverage.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Adds to syllable slots of the global SoundCounts, lets CountSoundParts derive the counts of
// initials, finals and components from them, and checks what the reports then call missing. A
// report reads as a head with missing and total, a colon and a space, then names parted by
// semicolons; Head and Names split it there. CountSoundParts has to run after the syllables are
// set and before a report on derived counts is read. As SoundCounts outlives a test, it is cleared
// both before and after one.
class SoundCoverageTest : public ::testing::Test {
protected:
    void SetUp() override { ClearSoundCounts(); }
    void TearDown() override { ClearSoundCounts(); }

    static void Count(const QString& syllable, int count = 1)
    {
        // Syllable numbers start at 1 and 0 means not found, hence the - 1 for the slot: ba is
        // number 1 and sits at scSyllables + 0. The assertion keeps an unknown syllable from
        // writing to the slot before the first syllable.
        const int n = FindSoundSyllable(syllable);
        ASSERT_GT(n, 0) << syllable.toStdString();
        SoundCounts[scSyllables + n - 1] += count;
    }

    // The names after the report's head.
    static QSet<QString> Names(const QString& report)
    {
        const QString list = report.mid(report.indexOf(u": "_s) + 2);
        // Skipping empty parts makes a report with no names after its head an empty set, not a set
        // holding an empty name.
        const QStringList names = list.split(u"; "_s, Qt::SkipEmptyParts);
        return QSet<QString>(names.begin(), names.end());
    }

    static QString Head(const QString& report) { return report.left(report.indexOf(u": "_s) + 2); }

    template <typename Report>
    static QString Run(Report report)
    {
        QString text;
        report(text);
        return text;
    }
};

TEST_F(SoundCoverageTest, NothingCountedMissesEverything)
{
    CountSoundParts();
    // The first 21 names are the initials, the last 12 the parts of finals. The name n stands in
    // both groups, so a set of these names has 32 members, not 33.
    EXPECT_EQ(Run(ListMissingComponents),
              u"33/33 components missing: b; p; m; f; d; t; n; l; z; c; s; zh; ch; sh; r; j; q; x; g; k; h; "
              "a; o; e; i; u; \u00FC; er; n; ng; ong; (i\u00FC)an; \u00EA"_s);
    EXPECT_EQ(Head(Run(ListMissingInitials)), u"21/21 initials missing: "_s);
    EXPECT_EQ(Head(Run(ListMissingFinals)), u"37/37 finals missing: "_s);
    // The size of the set shows that no two finals share a name; the set difference in
    // FinalsFollowPinyinRulesNotTheSpelling depends on that.
    EXPECT_EQ(Names(Run(ListMissingFinals)).size(), 37);
    EXPECT_EQ(Head(Run(ListMissingSyllables)), u"406/406 syllables missing: "_s);
    EXPECT_TRUE(Run(ListMissingSyllables).endsWith(u"; yu; yue; yuan; yun"_s));
    EXPECT_EQ(CountPresentComponents(), 0);
}

TEST_F(SoundCoverageTest, OnlyBaLeavesTheRestMissing)
{
    Count(u"ba"_s, 7);
    CountSoundParts();
    CountSoundParts();   // recomputed, not added again
    // One syllable is present, so 406 - 1 = 405. It brings one initial, one final and two
    // components, b and a, hence 20, 36 and 31 below.
    EXPECT_EQ(Head(Run(ListMissingSyllables)), u"405/406 syllables missing: "_s);
    EXPECT_EQ(Head(Run(ListMissingInitials)), u"20/21 initials missing: "_s);
    EXPECT_EQ(Head(Run(ListMissingFinals)), u"36/37 finals missing: "_s);
    EXPECT_EQ(Head(Run(ListMissingComponents)), u"31/33 components missing: "_s);
    EXPECT_EQ(CountPresentComponents(), 2);
    // Offset 0 is b among the initials and among the components. The value would be 14 if the
    // second CountSoundParts had added to the first.
    EXPECT_EQ(SoundCounts[scInitials + 0], 7);
    EXPECT_EQ(SoundCounts[scComponents + 0], 7);
    EXPECT_FALSE(Names(Run(ListMissingFinals)).contains(u"a"_s));
}

TEST_F(SoundCoverageTest, FinalsFollowPinyinRulesNotTheSpelling)
{
    struct TCase {
        QString Syllable, Final;
        QStringList Components;
    };
    // Finals are expected in full form: diu and you both give iou, and que gives üe. The -i of
    // zhi, si and ri adds no component beside the initial. yan gives the one component (iü)an,
    // while yuan gives ü as well.
    const TCase cases[] = {
        {u"yi"_s, u"i"_s, {u"i"_s}},
        {u"you"_s, u"iou"_s, {u"o"_s, u"u"_s, u"i"_s}},
        {u"wen"_s, u"uen"_s, {u"e"_s, u"n"_s, u"u"_s}},
        {u"weng"_s, u"ueng"_s, {u"e"_s, u"ng"_s, u"u"_s}},
        {u"yu"_s, u"\u00FC"_s, {u"\u00FC"_s}},
        {u"yuan"_s, u"\u00FCan"_s, {u"(i\u00FC)an"_s, u"\u00FC"_s}},
        {u"yun"_s, u"\u00FCn"_s, {u"n"_s, u"\u00FC"_s}},
        {u"ju"_s, u"\u00FC"_s, {u"j"_s, u"\u00FC"_s}},
        {u"que"_s, u"\u00FCe"_s, {u"q"_s, u"\u00EA"_s, u"\u00FC"_s}},
        {u"xun"_s, u"\u00FCn"_s, {u"x"_s, u"n"_s, u"\u00FC"_s}},
        {u"lv"_s, u"\u00FC"_s, {u"l"_s, u"\u00FC"_s}},
        {u"nve"_s, u"\u00FCe"_s, {u"n"_s, u"\u00EA"_s, u"\u00FC"_s}},
        {u"diu"_s, u"iou"_s, {u"d"_s, u"o"_s, u"u"_s, u"i"_s}},
        {u"gui"_s, u"uei"_s, {u"g"_s, u"\u00EA"_s, u"u"_s, u"i"_s}},
        {u"lun"_s, u"uen"_s, {u"l"_s, u"e"_s, u"n"_s, u"u"_s}},
        {u"zhi"_s, u"-i"_s, {u"zh"_s}},
        {u"si"_s, u"-i"_s, {u"s"_s}},
        {u"ri"_s, u"-i"_s, {u"r"_s}},
        {u"yan"_s, u"ian"_s, {u"(i\u00FC)an"_s}},
        {u"er"_s, u"er"_s, {u"er"_s}},
        {u"bo"_s, u"o"_s, {u"b"_s, u"o"_s}},
    };
    for (const TCase& c : cases) {
        ClearSoundCounts();
        Count(c.Syllable);
        CountSoundParts();
        // With no counts the report names all 37 finals. The counts of the case are set aside in
        // kept and put back, since the reports below read the same global.
        const QSet<QString> allFinals = [] {
            QString none;
            TSoundCounts kept = SoundCounts;
            ClearSoundCounts();
            ListMissingFinals(none);
            SoundCounts = kept;
            return Names(none);
        }();
        // All finals less the missing ones are those present. Comparing with a set of one name
        // also catches a second final counted by mistake.
        const QSet<QString> presentFinals = allFinals - Names(Run(ListMissingFinals));
        EXPECT_EQ(presentFinals, QSet<QString>{c.Final}) << c.Syllable.toStdString();
        // Components repeat a name (n is an initial and a final part), so
        // they are checked by count and by the names still missing.
        EXPECT_EQ(CountPresentComponents(), c.Components.size()) << c.Syllable.toStdString();
        const QSet<QString> missing = Names(Run(ListMissingComponents));
        // The name n is left out because it stays in the missing set while either of its two
        // counts is zero: lun has the final part n, but the initial n is still missing.
        for (const QString& component : c.Components)
            if (component != u"n"_s)
                EXPECT_FALSE(missing.contains(component)) << c.Syllable.toStdString() << " " << component.toStdString();
    }
}

TEST_F(SoundCoverageTest, CountsAtZeroOrBelowAreMissing)
{
    Count(u"ma"_s, -3);
    Count(u"a"_s, 2);
    CountSoundParts();
    // Of the two syllables touched, a at 2 is present and ma at -3 is not, so 405 are missing
    // rather than 404.
    EXPECT_EQ(Head(Run(ListMissingSyllables)), u"405/406 syllables missing: "_s);
    EXPECT_TRUE(Names(Run(ListMissingInitials)).contains(u"m"_s));
    EXPECT_EQ(FindSoundSyllable(u"xyz"_s), 0);
    EXPECT_EQ(FindSoundSyllable(u"ba"_s), 1);
    EXPECT_EQ(FindSoundSyllable(u"yun"_s), 406);
}

} // namespace
