// The Document Conversion dialog's rules, apart from its widgets.
#include <gtest/gtest.h>

#include "foundation/romanization/RomanizationSchemes.h"
#include "targets/ConversionSettings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A side from a short text: 's'/'t' characters (simplified, traditional),
// a digit the romanization index, 'd' a definition in language 0, 'e' in
// language 1, '+' segmented.
TConversionSide Side(const QString& spec)
{
    TConversionSide side;
    // The order of the letters does not matter, and a character outside the list is skipped. "s5e"
    // gives characters at index 0, romanization index 5 and definition index 1.
    for (QChar c : spec) {
        if (c == u's' || c == u't') {
            side.Chars = true;
            // The comparison gives the list position: 0 for 's', 1 for 't'.
            side.CharsIndex = c == u't';
        } else if (c.isDigit()) {
            side.Rom = true;
            side.RomIndex = c.digitValue();
        } else if (c == u'd' || c == u'e') {
            side.Def = true;
            side.DefIndex = c == u'e';
        } else if (c == u'+') {
            side.Segmented = true;
        }
    }
    return side;
}

} // namespace

TEST(ConversionSettings, ConvertButtonFollowsTheRules)
{
    struct Case {
        const char16_t* Source;
        const char16_t* Target;
        int Action;
        bool Enabled;
    };
    const Case cases[] = {
        {u"s", u"s", caConvert, false},          // nothing would change
        {u"s", u"t", caConvert, true},
        {u"s", u"s+", caConvert, true},          // segmenting
        {u"s+", u"s", caConvert, false},         // un-segmenting is not offered
        {u"s+", u"t", caConvert, true},
        {u"s", u"s0", caConvert, true},
        {u"0", u"s0", caConvert, false},         // readings cannot gain characters
        {u"1", u"5", caConvert, false},          // Pinyin into Jyutping
        {u"0", u"1", caConvert, true},
        {u"0d", u"1e", caConvert, false},        // a definition the source lacks
        {u"0d", u"1d", caConvert, true},
        {u"0d", u"0", caConvert, true},
        {u"s0", u"s0", caConvert, false},
        {u"s", u"s", caRefreshDefinitions, false},
        {u"s0d", u"s", caRefreshDefinitions, true},
        {u"0d", u"s", caRefreshDefinitions, false},
        {u"s", u"s", caReformat, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Source).toStdString() + " -> " + QString::fromUtf16(c.Target).toStdString());
        TConversionState state;
        state.Source = Side(QString::fromUtf16(c.Source));
        state.Target = Side(QString::fromUtf16(c.Target));
        // The same pair can give different answers: "s" to "s" is off for caConvert and
        // caRefreshDefinitions but on for caReformat, so the action is set before the rules run.
        state.Action = c.Action;
        // Works on the state in place and may change the sides as well as ConvertEnabled: a side
        // with a reading becomes segmented, so "s0" needs no '+' in the table.
        ApplyConversionRules(state);
        EXPECT_EQ(state.ConvertEnabled, c.Enabled);
    }
}

TEST(ConversionSettings, SideRules)
{
    // One state goes through all the steps, so each starts from what the rules left behind.
    TConversionState state;
    ApplyConversionRules(state);
    EXPECT_TRUE(state.Source.Chars);   // a side without anything gets characters
    // A reading fixes "Segmented"; taking it away frees it unchecked.
    state.Source.Segmented = false;
    state.Source.Rom = true;
    ApplyConversionRules(state);
    EXPECT_TRUE(state.Source.Segmented);
    EXPECT_FALSE(state.Source.SegmentedEnabled);
    // Segmented is still true from the step before; the rules, not the test, have to clear it.
    state.Source.Rom = false;
    ApplyConversionRules(state);
    EXPECT_FALSE(state.Source.Segmented);
    EXPECT_TRUE(state.Source.SegmentedEnabled);
}

TEST(ConversionSettings, Descriptors)
{
    TConversionState state;
    state.Source = Side(u"t+"_s);
    state.Target = Side(u"s5e"_s);
    // The 2 of German is a full-width digit and still has to read as 2. The target's 'e' picks
    // index 1 of this list, so its DefinitionLanguage becomes 2.
    const QStringList languages = {u"English=1"_s, u"German=２"_s};
    TBWDocFormat source, target;
    EXPECT_TRUE(ReadConversionSettings(state, languages, true, source, target));
    EXPECT_EQ(source.Script, 2);
    EXPECT_EQ(source.Segmented, 1);
    EXPECT_EQ(target.Script, 1);
    EXPECT_EQ(target.RomanizationScheme, rsJyutping);
    EXPECT_EQ(target.DefinitionLanguage, 2);
    EXPECT_EQ(target.FirstDefinitionOnly, 1);
    // A number beyond 255 ends as 255, the largest a quint8 holds, and an empty one as 1.
    EXPECT_EQ(LanguageNumber(u"Klingon=999"_s), 255);
    EXPECT_EQ(LanguageNumber(u"Nothing="_s), 1);
    // An empty side has nothing to describe. ApplyConversionRules, which would give it characters,
    // is not run here, so the read fails.
    state.Target = TConversionSide();
    EXPECT_FALSE(ReadConversionSettings(state, languages, false, source, target));
    // The index is the position in the romanization list, just before Jyutping at 5; a scheme
    // without a place there gives -1.
    EXPECT_EQ(ConversionSchemeIndex(rsSidneyLau), 4);
    EXPECT_EQ(ConversionSchemeIndex(rsPinyinNoTones), -1);
}
