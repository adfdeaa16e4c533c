// The text rules and font steps of converting a Word document in place.
#include <gtest/gtest.h>

#include "foundation/romanization/RomanizationSchemes.h"
#include "targets/ConversionFonts.h"
#include "targets/word/WordConversionRules.h"
#include "tests/foundation/rtf/RtfTestFonts.h"
#include "tests/support/OptionsFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/targets/DocFormats.h"
#include "tests/targets/ConversionFixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Shorthand for MakeDocFormat. The defaults leave a part out: rsNone means no readings and
// language 0 no definitions, just as script 0 means no characters.
TBWDocFormat Format(quint8 script, TRomanizationScheme scheme = rsNone, quint8 language = 0)
{
    return MakeDocFormat(script, scheme, language);
}

} // namespace

TEST(WordConversionRules, RunSets)
{
    // The carriage return and the field end mark belong to no run; a space
    // ends a run of unsegmented characters only.
    EXPECT_FALSE(OtherTextChars.contains(u'\r'));
    EXPECT_FALSE(OtherTextChars.contains(QChar(0x15)));
    EXPECT_FALSE(OtherTextChars.contains(u' '));
    // The samples take both ends of the full-width forms, U+FF01 and U+FF5E, so a range that is
    // one short at either end fails here. The code is printed as a number because some of these
    // characters have no visible shape.
    for (QChar c : {QChar(0), QChar(0x07), QChar(u'a'), QChar(u'~'), QChar(0xFF01), QChar(0xFF5E), QChar(u'●'),
                    QChar(u'。'), QChar(u'《')})
        EXPECT_TRUE(OtherTextChars.contains(c)) << int(c.unicode());
    EXPECT_FALSE(OtherTextChars.contains(u'中'));
    EXPECT_FALSE(ChineseRunEndSegmented.contains(u' '));
    EXPECT_TRUE(ChineseRunEndUnsegmented.contains(u' '));
    // The two run sets differ on the field end mark: OtherRunPlain takes it in although
    // OtherTextChars does not hold it, while OtherRunAnnotated leaves it out. Building both from
    // one set would break one of these two checks.
    EXPECT_TRUE(OtherRunPlain.contains(QChar(0x15)));
    EXPECT_FALSE(OtherRunAnnotated.contains(QChar(0x15)));
}

TEST(WordConversionRules, SpacingAndSentenceEnds)
{
    struct Case {
        QString Text;
        // The last two columns are the results of TextEndsSentence with its second argument true
        // and false.
        bool Starts, Ends, EndsSentenceWithScript, EndsSentenceWithoutScript;
    };
    // The rows are borders between rules. "end." ends a sentence only without a script, "。" in
    // both modes. The colon in "10:30" does not count, the one followed by a space does, and a tab
    // counts even in mid-text. "é" is no spacing character although it is a letter.
    const Case cases[] = {
        {u""_s, false, false, false, false},
        {u"abc"_s, true, true, false, false},
        {u"7"_s, true, true, false, false},
        {u"，"_s, false, true, false, false},
        {u"（注"_s, true, false, false, false},
        {u"》"_s, false, true, false, false},
        {u"é"_s, false, false, false, false},
        {u"end."_s, true, false, false, true},
        {u"。"_s, false, true, true, true},
        {u"10:30"_s, true, true, false, false},
        {u"note: "_s, true, false, true, true},
        {u"x\ty"_s, true, true, true, true},
        {u"！"_s, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(StartsWithSpacingChar(c.Text), c.Starts);
        EXPECT_EQ(EndsWithSpacingChar(c.Text), c.Ends);
        EXPECT_EQ(TextEndsSentence(c.Text, true), c.EndsSentenceWithScript);
        EXPECT_EQ(TextEndsSentence(c.Text, false), c.EndsSentenceWithoutScript);
    }
}

TEST(WordConversionRules, PartsAndToneDigits)
{
    // Script, romanization and definition language count as one part each, so any two of them are
    // enough, with or without characters.
    EXPECT_FALSE(HasTwoOrMoreParts(Format(1)));
    EXPECT_FALSE(HasTwoOrMoreParts(Format(0, rsPinyinMarks)));
    EXPECT_TRUE(HasTwoOrMoreParts(Format(1, rsPinyinMarks)));
    EXPECT_TRUE(HasTwoOrMoreParts(Format(0, rsPinyinMarks, 1)));
    EXPECT_TRUE(HasTwoOrMoreParts(Format(2, rsNone, 1)));
    // The first digit wins, so "ge4 ren2" gives 4 and not 2. The character is returned as it
    // stands in the text: a full-width digit stays full-width, and a text without a digit gives
    // the null character.
    EXPECT_EQ(FirstToneDigit(u"ge4 ren2"_s), QChar(u'4'));
    EXPECT_EQ(FirstToneDigit(u"ren"_s), QChar(0));
    EXPECT_EQ(FirstToneDigit(u"ren２"_s), QChar(u'２'));
}

// Words with characters and Mandarin readings from "chars/reading" pairs.
class YiBuTest : public ConversionTest {
protected:
    // Runs the tone changes over the pairs and joins the readings with "|", so that one string
    // shows every word. Each pair needs its slash, since the second part is read without a check,
    // and there may be at most MaxConversionWords pairs.
    QString Apply(const QStringList& pairs, TRomanizationScheme scheme, quint8 script = 1)
    {
        std::array<TWordInfo, MaxConversionWords> words{};
        for (int i = 0; i < pairs.size(); ++i) {
            const QStringList parts = pairs[i].split(u'/');
            // The characters go into the slot that belongs to the script handed to Format below;
            // in the other slot they would not be the text of the target script.
            words[i].Items[script == 1 ? wiSimplified : wiTraditional].Text = parts[0];
            words[i].Items[wiMandarin].Text = parts[1];
        }
        ApplyYiBuToneChanges(words.data(), int(pairs.size()), Format(script, scheme));
        QStringList readings;
        for (int i = 0; i < pairs.size(); ++i)
            readings.append(words[i].Items[wiMandarin].Text);
        return readings.join(u'|');
    }
};

TEST_F(YiBuTest, ToneChangesForBothSchemes)
{
    struct Case {
        QStringList Words;
        TRomanizationScheme Scheme;
        QString Readings;
    };
    // 一 takes the second tone before a fourth tone and the fourth before the others: yi1 ge4 gives
    // yi2, yi1 tian1 gives yi4. 不 changes only before a fourth tone, so bu4 lai2 stays. A capital
    // survives the change, as in Bu2.
    const Case cases[] = {
        {{u"一/yī"_s, u"个/gè"_s}, rsPinyinMarks, u"yí|gè"_s},
        {{u"一/yi1"_s, u"个/ge4"_s}, rsPinyinDigits, u"yi2|ge4"_s},
        {{u"一/yi1"_s, u"天/tian1"_s}, rsPinyinDigits, u"yi4|tian1"_s},
        {{u"一/yī"_s, u"人/rén"_s}, rsPinyinMarks, u"yì|rén"_s},
        {{u"不/bù"_s, u"是/shì"_s}, rsPinyinMarks, u"bú|shì"_s},
        {{u"不/Bu4"_s, u"是/shi4"_s}, rsPinyinDigits, u"Bu2|shi4"_s},
        {{u"一/Yī"_s, u"个/gè"_s}, rsPinyinMarks, u"Yí|gè"_s},   // a sentence's first word
        {{u"不/bu4"_s, u"来/lai2"_s}, rsPinyinDigits, u"bu4|lai2"_s},
        // Within a number 一 keeps its tone.
        {{u"十一/shí yī"_s, u"个/gè"_s}, rsPinyinMarks, u"shí yī|gè"_s},
        {{u"第一/di4 yi1"_s, u"天/tian1"_s}, rsPinyinDigits, u"di4 yi1|tian1"_s},
        // Without tones nothing changes; the change runs from the last word back.
        {{u"一/yi"_s, u"个/ge"_s}, rsPinyinNoTones, u"yi|ge"_s},
        {{u"不/bù"_s, u"一/yī"_s, u"样/yàng"_s}, rsPinyinMarks, u"bù|yí|yàng"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Words.join(u' ').toStdString());
        EXPECT_EQ(Apply(c.Words, c.Scheme), c.Readings);
    }
    // Only a target with a script.
    std::array<TWordInfo, 2> words{};
    words[0].Items[wiMandarin].Text = u"yi1"_s;
    words[1].Items[wiMandarin].Text = u"ge4"_s;
    ApplyYiBuToneChanges(words.data(), 2, Format(0, rsPinyinDigits));
    EXPECT_EQ(words[0].Items[wiMandarin].Text, u"yi1"_s);
}

TEST(WordConversionRules, RestoreReadingCapitals)
{
    // RestoreReadingCapitals is given no word count, so it gets an array of the full
    // MaxConversionWords entries, the unused ones empty.
    std::array<TWordInfo, MaxConversionWords> words{};
    words[0].Items[wiMandarin].Text = u"bei3 jing1"_s;
    words[0].Items[wiCantonese].Text = u"bak1 ging1"_s;
    words[0].CapitalizeDef = true;
    words[1].Items[wiMandarin].Text = u"ren2"_s;
    // The target's scheme picks the reading: with Pinyin only the Mandarin text gets its capital
    // and the Cantonese one stays small. Only the first letter is raised, not that of the second
    // syllable, and the word without CapitalizeDef is left alone.
    RestoreReadingCapitals(words.data(), Format(0, rsPinyinMarks), Format(0, rsPinyinDigits));
    EXPECT_EQ(words[0].Items[wiMandarin].Text, u"Bei3 jing1"_s);
    EXPECT_EQ(words[0].Items[wiCantonese].Text, u"bak1 ging1"_s);
    EXPECT_EQ(words[1].Items[wiMandarin].Text, u"ren2"_s);
    // The same words again with a Cantonese target, which now raises the reading the first call
    // passed over.
    RestoreReadingCapitals(words.data(), Format(0, rsPinyinMarks), Format(0, rsJyutping));
    EXPECT_EQ(words[0].Items[wiCantonese].Text, u"Bak1 ging1"_s);
}

// Gives the options known fonts, so that the sizes and faces AssignConversionFonts derives from
// them can be worked out by hand.
class ConversionFontsTest : public OptionsTest {
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        // This comes before the reference is taken, because the fonts below must be written to the
        // options object the tests will use.
        FreeOptions();
        TBWOptions& options = *GetOptions();
        // Index 0 is the normal face, 1 the bold and 2 the italic one. The italic entry has no
        // style bit and is known by its face name alone.
        const TBWFont chars[3] = {Font(u"SimSun"_s, 20), Font(u"SimHei"_s, 20, fsBold), Font(u"KaiTi_GB2312"_s, 20)};
        for (int s = 0; s < 3; ++s) {
            options.ChineseFonts[s] = chars[s];
            // The style number equals the index, so the style of an assigned reading shows which
            // of the three entries it came from.
            options.RomFonts[s] = Font(u"Arial"_s, 10, quint8(s));
            options.Def1Fonts[s] = Font(u"Times New Roman"_s, 8, quint8(s));
        }
        options.CharacterSet = 1;
        options.RomanizationScheme = rsPinyinDigits;
    }
    void TearDown() override
    {
        FreeOptions();
        OptionsTest::TearDown();
    }
    static TBWFont Font(const QString& name, float size, quint8 style = 0) { return RtfFont(name, size, 0, style); }
    // Starts empty in every test, as GoogleTest builds a new fixture object for each.
    std::array<TWordInfo, MaxConversionWords> Words{};
};

TEST_F(ConversionFontsTest, StylesAndRatios)
{
    // Normal 30 pt, bold by its style, italic by the options' italic face.
    Words[0].Items[wiSimplified].Font = Font(u"SimSun"_s, 30);
    // This face is not among the options' fonts, so only the style bit can lead to the bold entry.
    Words[1].Items[wiSimplified].Font = Font(u"MingLiu"_s, 40, fsBold);
    Words[2].Items[wiSimplified].Font = Font(u"KaiTi_GB2312"_s, 10);
    AssignConversionFonts(Words.data(), Format(1), false, Format(1, rsPinyinDigits, 1));
    struct Expect {
        float Reading, Definition;
        quint8 Style;
    };
    // The options set characters, readings and definitions at 20, 10 and 8 points, so a reading
    // gets half the source size and a definition two fifths: 30 gives 15 and 12, 40 gives 20 and
    // 16, 10 gives 5 and 4.
    const Expect expected[] = {{15, 12, 0}, {20, 16, fsBold}, {5, 4, 2}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Words[i].Items[wiMandarin].Font.Name, u"Arial"_s);
        EXPECT_FLOAT_EQ(Words[i].Items[wiMandarin].Font.Size, expected[i].Reading);
        EXPECT_EQ(Words[i].Items[wiMandarin].Font.Style, expected[i].Style);
        EXPECT_FLOAT_EQ(Words[i].Items[wiDefinition].Font.Size, expected[i].Definition);
    }
    // The same script keeps the face, whether it holds the script or not.
    EXPECT_EQ(Words[1].Items[wiSimplified].Font.Name, u"MingLiu"_s);
}

TEST_F(ConversionFontsTest, FaceNamesOfTheOtherScript)
{
    struct Case {
        QString Source;
        quint8 CharacterSet;
        QString Expected;
    };
    // SimHei appears twice with only the character set changed: under 2, the target's script, the
    // options' own face is accepted, under 1 it gives way to the default traditional face.
    const Case cases[] = {
        {u"pmingliu"_s, 1, u"pmingliu"_s},   // known for traditional, in any case
        {u"SimHei"_s, 2, u"SimHei"_s},       // the options' face when they use that script
        {u"SimHei"_s, 1, GetOptions()->GetDefaultTraditionalFontName()},
        {u"Arial Unicode MS"_s, 1, u"Arial Unicode MS"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Source.toStdString());
        GetOptions()->CharacterSet = c.CharacterSet;
        GetOptions()->ChineseFonts[0].Name = u"SimHei"_s;
        // A new array for each case, so that no font assigned in the case before can pass for a
        // result.
        std::array<TWordInfo, MaxConversionWords> words{};
        words[0].Items[wiSimplified].Font = Font(c.Source, 12);
        AssignConversionFonts(words.data(), Format(1), false, Format(2));
        EXPECT_EQ(words[0].Items[wiTraditional].Font.Name, c.Expected);
    }
    // The options' names win over everything.
    Words[0].Items[wiSimplified].Font = Font(u"PMingLiu"_s, 12);
    // With the third argument true even PMingLiu, a traditional face, is replaced. The name
    // expected is SimHei, which the loop above left in the options.
    AssignConversionFonts(Words.data(), Format(1), true, Format(2, rsPinyinDigits));
    EXPECT_EQ(Words[0].Items[wiTraditional].Font.Name, GetOptions()->ChineseFonts[0].Name);
    EXPECT_EQ(Words[0].Items[wiMandarin].Font.Name, u"Arial"_s);
    // The sizes pin both name lists: adding or dropping a face means changing the number here too.
    EXPECT_EQ(SimplifiedFontNames.size(), 36);
    EXPECT_EQ(TraditionalFontNames.size(), 18);
}
