// Words analysed character by character, script conversion and character
// types over the small fixture.
#include <gtest/gtest.h>

#include "dictionary/chardata/CharTypes.h"
#include "dictionary/chardata/WordAnalysis.h"
#include "tests/dictionary/chardata/CharDataTables.h"
#include "tests/dictionary/chardata/ScriptCases.h"
#include "tests/support/QtPrinters.h"

namespace {

// Checks what is worked out from a word's single characters. The two analysis functions fill four
// structures owned by the caller, two with characters and two with readings, and the same index
// means the same position of the word in all four. The other tests cover conversion into a result
// string, replacement inside the given string, and the counting and testing of character types.
class WordAnalysis : public TSmallCharDataTest {};

}  // namespace

TEST_F(WordAnalysis, SimplifiedWordChoosesReadingFormAndCantonese)
{
    TWordCharCandidates simp{}, trad{};
    TWordReadingCandidates mand{}, cant{};
    AnalyseSimplifiedWord(QStringLiteral("后发好"), simp, trad, mand, cant);
    EXPECT_EQ(QString(simp.Chars, 3), QStringLiteral("后发好"));
    // 后 hou4 prefers 後; 发's first reading fa1 gives 發.
    EXPECT_EQ(QString(trad.Chars, 3), QStringLiteral("後發好"));
    // The three Mandarin choices sit at the positions of their characters. They bear on the other
    // results too: hou4 decides for 後 above, and hao3 for the Cantonese hou2 below.
    EXPECT_EQ(mand.Syllables[0].SyllableId, PinyinId("hou4"));
    EXPECT_EQ(mand.Syllables[1].SyllableId, PinyinId("fa1"));
    EXPECT_EQ(mand.Syllables[2].SyllableId, PinyinId("hao3"));
    EXPECT_EQ(mand.Syllables[2].Char, u'好');
    EXPECT_EQ(mand.Syllables[2].Used, 1);
    EXPECT_EQ(mand.Slots[2].Count, 3) << "the last character's neutral tone";
    // 后 has two traditional candidates, though Chars holds just the chosen one.
    EXPECT_EQ(trad.Slots[0].Count, 2);
    EXPECT_EQ(cant.Syllables[0].SyllableId, YaleId("hau6"));
    // The Cantonese entry carries the chosen traditional form 後, not the 后 that was passed in.
    EXPECT_EQ(cant.Syllables[0].Char, u'後');
    EXPECT_EQ(cant.Syllables[2].SyllableId, YaleId("hou2")) << "linked to hao3";
    EXPECT_TRUE(simp.Chars[3].isNull());
}

TEST_F(WordAnalysis, TraditionalWordLeavesUnknownSimplifiedFormsEmpty)
{
    TWordCharCandidates simp{}, trad{};
    TWordReadingCandidates mand{}, cant{};
    AnalyseTraditionalWord(QStringLiteral("行X後"), simp, trad, mand, cant);
    // The unknown X stays in the script that was given, but its simplified counterpart is a null
    // character rather than a copy.
    EXPECT_EQ(trad.Chars[1], u'X');
    EXPECT_EQ(simp.Chars[0], u'行');
    EXPECT_TRUE(simp.Chars[1].isNull());
    EXPECT_EQ(simp.Chars[2], u'后');
    EXPECT_EQ(mand.Syllables[0].SyllableId, PinyinId("xing2"));
    EXPECT_EQ(cant.Syllables[0].SyllableId, YaleId("hang4"));
    // A character without a reading still has Used set to 1, so the id 0 is what tells that
    // nothing was found.
    EXPECT_EQ(mand.Syllables[1].SyllableId, 0);
    EXPECT_EQ(mand.Syllables[1].Used, 1);
}

TEST_F(WordAnalysis, ScriptConversionKeepsCharactersAfterTheTenth)
{
    ExpectScriptConversions({
        {QStringLiteral("们国后发"), QStringLiteral("們國後發")},
        {QStringLiteral("好X了"), QStringLiteral("好X了")},
        {QString(), QString()},
    });
    // Twelve characters: the first ten convert, the last two stay.
    QString result;
    SimplifiedToTraditional(QStringLiteral("们们们们们们们们们们们国"), result);
    EXPECT_EQ(result, QStringLiteral("們們們們們們們們們們们国"));
    TraditionalToSimplified(QStringLiteral("們們們們們們們們們們們國"), result);
    EXPECT_EQ(result, QStringLiteral("们们们们们们们们们们們國"));
}

TEST_F(WordAnalysis, ReplacesOnlyTheCharactersOfOneScript)
{
    // The string is changed in place. 後 and 們 are replaced, while 好, the space and X keep their
    // positions.
    QString text = QStringLiteral("後 好們X");
    ReplaceTraditionalOnlyChars(text);
    EXPECT_EQ(text, QStringLiteral("后 好们X"));
    text = QStringLiteral("发 后们X");
    ReplaceSimplifiedOnlyChars(text);
    EXPECT_EQ(text, QStringLiteral("發 后們X")) << "后 stands in both scripts";
}

TEST_F(WordAnalysis, CountsCharacterTypes)
{
    struct TCase {
        QString Text;
        int Chinese, SimplifiedOnly, TraditionalOnly, Other, Spaces;
    };
    // In the first text 好, 们 and 們 are the three Chinese characters, 们 and 們 also count once each
    // for their own script, x is other, and the space has its own counter.
    const QList<TCase> cases = {
        {QStringLiteral("好们 們x"), 3, 1, 1, 1, 1},
        {QStringLiteral("〇丁"), 0, 0, 0, 2, 0},   // no Chinese bit; no row
        {QString(), 0, 0, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        // The counters start at 9, so the last argument, true, must reset them before counting.
        int chinese = 9, simp = 9, trad = 9, other = 9, spaces = 9;
        CountCharTypes(c.Text, chinese, simp, trad, other, spaces, true);
        EXPECT_EQ(QList<int>({chinese, simp, trad, other, spaces}),
                  QList<int>({c.Chinese, c.SimplifiedOnly, c.TraditionalOnly, c.Other, c.Spaces}))
            << c.Text.toStdString();
    }
    int chinese = 1, simp = 1, trad = 1, other = 1, spaces = 1;
    // With false the counts are added to what is there: 们 raises Chinese and simplified from 1 to
    // 2, the space raises spaces to 2, and the other two stay at 1.
    CountCharTypes(QStringLiteral("们 "), chinese, simp, trad, other, spaces, false);
    EXPECT_EQ(QList<int>({chinese, simp, trad, other, spaces}), QList<int>({2, 2, 1, 1, 2}));
}

TEST_F(WordAnalysis, OneScriptPredicates)
{
    struct TCase {
        QString Text;
        bool SimplifiedOnly;
        bool TraditionalOnly;
    };
    // Characters common to both scripts are not enough. 好们 passes as simplified because of 们, but
    // 好后 has no character of one script alone and fails both tests, whereas abc passes both.
    const QList<TCase> cases = {
        {QString(), false, false},
        {QStringLiteral("abc"), true, true},   // no Chinese at all
        {QStringLiteral("好们"), true, false},
        {QStringLiteral("好們"), false, true},
        {QStringLiteral("好后"), false, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(HasSimplifiedOnlyChars(c.Text), c.SimplifiedOnly) << c.Text.toStdString();
        EXPECT_EQ(HasTraditionalOnlyChars(c.Text), c.TraditionalOnly) << c.Text.toStdString();
    }
}
