/*
 * Checks the spelling rules between Yale and the Sidney Lau and Jyutping schemes, the text
 * conversion that applies them syllable by syllable, and the syllable sets. In a rule Pattern is
 * the Yale spelling and Replacement the other one. The reverse directions search by Replacement,
 * so both sides of a table have to be free of duplicates. The sets of the two other schemes are
 * checked by leading each entry back to Yale.
 */
#include <gtest/gtest.h>

#include "tests/foundation/StringPrinting.h"
#include "tests/foundation/TextCases.h"

#include "foundation/romanization/CantoneseRuleTables.h"
#include "foundation/romanization/CantoneseSpelling.h"
#include "foundation/romanization/SyllableTables.h"

#include <QSet>

namespace {

// A set merges equal spellings, so a result smaller than the rule count reveals a duplicate on
// that side.
QSet<QString> Side(TRomRuleSpan rules, bool replacements)
{
    QSet<QString> side;
    for (const TRomRule& r : rules)
        side.insert(QString::fromLatin1(replacements ? r.Replacement : r.Pattern));
    return side;
}

} // namespace

TEST(CantoneseRules, TablesAreUniqueInBothDirections)
{
    EXPECT_EQ(YaleToLauRules().size(), 120u);
    EXPECT_EQ(YaleToJyutpingRules().size(), 176u);
    for (TRomRuleSpan rules : {YaleToLauRules(), YaleToJyutpingRules()}) {
        EXPECT_EQ(Side(rules, false).size(), qsizetype(rules.size()));
        EXPECT_EQ(Side(rules, true).size(), qsizetype(rules.size()));
    }
}

TEST(CantoneseRules, ReverseLooksUpTheSwappedPattern)
{
    // These rules change the first letter, so the way back must be found by
    // the Jyutping spelling, not by the Yale one.
    struct TRow {
        TRomRuleDirection Direction;
        const char16_t* From;
        const char16_t* To;
    };
    // A lookup is a single step: zyu gives jyu, which is not looked up again, or it would end as
    // yu. Jyutping deu leads to deuu because Yale deu already belongs to doe.
    const TRow rows[] = {
        {TRomRuleDirection::JyutpingToYale, u"jyu", u"yu"},
        {TRomRuleDirection::JyutpingToYale, u"zyu", u"jyu"},
        {TRomRuleDirection::JyutpingToYale, u"jaa", u"ya"},
        {TRomRuleDirection::JyutpingToYale, u"zaa", u"ja"},
        {TRomRuleDirection::JyutpingToYale, u"oe", u"eu"},
        {TRomRuleDirection::JyutpingToYale, u"coeng", u"cheung"},
        {TRomRuleDirection::JyutpingToYale, u"deu", u"deuu"},
        {TRomRuleDirection::YaleToJyutping, u"ya", u"jaa"},
        {TRomRuleDirection::YaleToJyutping, u"deu", u"doe"},
        {TRomRuleDirection::LauToYale, u"ut", u"eut"},
        {TRomRuleDirection::LauToYale, u"deu", u"deuu"},
        {TRomRuleDirection::LauToYale, u"bo", u"bou"},
        {TRomRuleDirection::YaleToLau, u"bo", u"boh"},
    };
    for (const TRow& r : rows) {
        QString to;
        EXPECT_TRUE(FindRomRule(r.Direction, QString::fromUtf16(r.From), to))
            << QString::fromUtf16(r.From).toStdString();
        EXPECT_EQ(to, QString::fromUtf16(r.To));
    }
    // A failed lookup leaves the output alone. It fails for gwong, which has no rule, for the
    // capital in Ja and for an empty spelling.
    QString untouched = QStringLiteral("x");
    EXPECT_FALSE(FindRomRule(TRomRuleDirection::YaleToJyutping, u"gwong", untouched));
    EXPECT_FALSE(FindRomRule(TRomRuleDirection::YaleToJyutping, u"Ja", untouched));
    EXPECT_FALSE(FindRomRule(TRomRuleDirection::YaleToJyutping, u"", untouched));
    EXPECT_EQ(untouched, u"x");
}

TEST(CantoneseRules, TextConversion)
{
    const auto lau = [](QString& t) { YaleToLau(t, true); };
    ExpectEachInPlace({{u"Chan4", u"Chan4"},   // Sidney Lau spells chan alike
                       {u"bo1 bou3", u"boh1 bo3"},
                       {u"A", u"A"},           // no tone digit: copied
                       {u"ho2  ho2", u"hoh2 hoh2"},   // empty syllables go
                       {u"ho2-ho2_ho2/ho2", u"hoh2-hoh2_hoh2/hoh2"},
                       {u"", u""}},
                      lau);
    // The rules hold no capitals, so the text conversion has to match Chan in small letters and
    // put the capital back.
    const auto jyutping = [](QString& t) { YaleToJyutping(t, true); };
    ExpectEachInPlace({{u"Chan4", u"Can4"}, {u"Yat1 Jeung1", u"Jat1 Zoeng1"}}, jyutping);
    // With false the syllables are taken as toneless, so yat is converted but yat1, with its
    // digit, is left as it is.
    const auto toneless = [](QString& t) { YaleToJyutping(t, false); };
    ExpectEachInPlace({{u"yat jeung", u"jat zoeng"}, {u"yat1", u"yat1"}}, toneless);
    const auto back = [](QString& t) { JyutpingToYale(t, true); };
    ExpectEachInPlace({{u"Jat1 Zoeng1", u"Yat1 Jeung1"}}, back);
}

TEST(SyllableTables, Sizes)
{
    // The three Cantonese sets are of equal size, as the derived ones would be smaller if two Yale
    // syllables shared a spelling.
    EXPECT_EQ(PinyinSyllables().size(), 424);
    EXPECT_EQ(YaleSyllables().size(), 695);
    EXPECT_EQ(SidneyLauSyllables().size(), 695);
    EXPECT_EQ(JyutpingSyllables().size(), 695);
    // The letter v stands for ü here.
    EXPECT_TRUE(PinyinSyllables().contains(QStringLiteral("lve")));
    EXPECT_TRUE(JyutpingSyllables().contains(QStringLiteral("zoeng")));
    EXPECT_FALSE(JyutpingSyllables().contains(QStringLiteral("jeung")));
    EXPECT_TRUE(SidneyLauSyllables().contains(QStringLiteral("jue")));
}

TEST(SyllableTables, DerivedTablesRoundTrip)
{
    struct TWay {
        const QSet<QString>& Table;
        TRomRuleDirection Back;
    };
    const TWay ways[] = {{SidneyLauSyllables(), TRomRuleDirection::LauToYale},
                         {JyutpingSyllables(), TRomRuleDirection::JyutpingToYale}};
    for (const TWay& way : ways) {
        QSet<QString> yale;
        for (const QString& s : way.Table) {
            // Preset to the spelling itself, because FindRomRule leaves it unchanged when no rule
            // applies; such syllables are spelled alike in both schemes, and the result can be
            // ignored.
            QString back = s;
            FindRomRule(way.Back, s, back);
            yale.insert(back);
        }
        // Comparing whole sets catches both a syllable that is lost and one that comes back as a
        // spelling unknown to Yale.
        EXPECT_EQ(yale, YaleSyllables());
    }
}
