// The RTF builder: runs, tone digits, tables, fields, definitions, the
// document, the clipboard and the insertions, as exact bytes.
#include <gtest/gtest.h>

#include "foundation/RtfBuilder.h"
#include "tests/foundation/rtf/RtfTestFonts.h"
#include "tests/support/CapturingClipboard.h"
#include "tests/support/OptionsFixture.h"
#include "tests/support/RtfReader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Formats one run with a builder of its own, so the tables start empty: the run's face is \f0 and
// its first real colour \cf1, whatever the cases before it used.
QByteArray FormattedRun(const QString& text, const TBWFont& font, bool pageFields = false, const TRtfPolicy& policy = {})
{
    TRtfBuilder builder(policy);
    QByteArray rtf;
    builder.FormatRun(text, font, pageFields, TToneDigits(), rtf);
    return rtf;
}

struct TRunCase {
    const char* Name;
    QString Text;
    TBWFont Font;
    bool PageFields;
    QByteArray Expected;
};

} // namespace

TEST(RtfBuilder, FormatRunWritesOneGroupPerRun)
{
    const TBWFont arial = RtfFont(u"Arial"_s, 10);
    const TRunCase cases[] = {
        {"plain", u"abc"_s, arial, false, "{\\f0\\fs20\\cf0 abc}"},
        {"half point", u"a"_s, RtfFont(u"Arial"_s, 10.5f), false, "{\\f0\\fs21\\cf0 a}"},
        {"rounded up", u"a"_s, RtfFont(u"Arial"_s, 10.25f), false, "{\\f0\\fs21\\cf0 a}"},
        {"bold italic", u"a"_s, RtfFont(u"Arial"_s, 10, AutomaticColor, fsBold | fsItalic), false,
         "{\\f0\\fs20\\b\\i\\cf0 a}"},
        {"raised", u"a"_s, RtfFont(u"Arial"_s, 10, AutomaticColor, 0, 3), false, "{\\f0\\fs20\\up6\\cf0 a}"},
        {"lowered", u"a"_s, RtfFont(u"Arial"_s, 10, AutomaticColor, 0, -3), false, "{\\f0\\fs20\\dn6\\cf0 a}"},
        {"unset raise", u"a"_s, RtfFont(u"Arial"_s, 10, AutomaticColor, 0, VerticalOffsetUnset), false,
         "{\\f0\\fs20\\cf0 a}"},
        {"coloured", u"a"_s, RtfFont(u"Arial"_s, 10, Red), false, "{\\f0\\fs20\\cf1 a}"},
        {"unset colour is automatic", u"a"_s, RtfFont(u"Arial"_s, 10, ColorUnset), false, "{\\f0\\fs20\\cf0 a}"},
        {"empty text", QString(), arial, false, ""},
        {"backslash", u"a\\b"_s, arial, false, "{\\f0\\fs20\\cf0 a\\\\b}"},
        {"braces", u"{x}"_s, arial, false, "{\\f0\\fs20\\cf0 \\{x\\}}"},
        {"unicode", u"你"_s, arial, false, "{\\f0\\fs20\\cf0 \\u20320?}"},
        {"surrogate pair", u"\U00020000"_s, arial, false, "{\\f0\\fs20\\cf0 \\u-10176?\\u-9216?}"},
        {"control character", u"a\tb"_s, arial, false, "{\\f0\\fs20\\cf0 a\\u9?b}"},
        {"page fields", u"Page {PageNum} of {PageCount}"_s, arial, true,
         "{\\f0\\fs20\\cf0 Page {\\field{\\*\\fldinst PAGE }{\\fldrslt 1}} of "
         "{\\field{\\*\\fldinst NUMPAGES }{\\fldrslt 1}}}"},
        {"page field alone", u"{PageNum}"_s, arial, true, "{\\f0\\fs20\\cf0 {\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}}"},
        {"placeholder without page fields", u"{PageNum}"_s, arial, false, "{\\f0\\fs20\\cf0 \\{PageNum\\}}"},
        {"stray brace beside a field", u"{{PageNum}}"_s, arial, true,
         "{\\f0\\fs20\\cf0 \\{{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}\\}}"},
    };
    for (const TRunCase& c : cases)
        EXPECT_EQ(FormattedRun(c.Text, c.Font, c.PageFields), c.Expected) << c.Name;
}

TEST(RtfBuilder, WordFormsHaveNoRaiseAndNoPageFields)
{
    TRtfPolicy word;
    // With these forms the raise of 3 pt leaves no trace in the run, while bold stays. The
    // placeholder is treated as ordinary text, so its braces are escaped even though page fields
    // are asked for.
    word.WordForms = true;
    EXPECT_EQ(FormattedRun(u"a"_s, RtfFont(u"Arial"_s, 10, AutomaticColor, fsBold, 3), false, word), "{\\f0\\fs20\\b\\cf0 a}");
    EXPECT_EQ(FormattedRun(u"{PageNum}"_s, RtfFont(u"Arial"_s, 10), true, word), "{\\f0\\fs20\\cf0 \\{PageNum\\}}");
}

TEST(RtfBuilder, FormatToneNumbersColoursTheToneDigitsOnly)
{
    // The input is RTF that is already encoded, so the digits of control words and Unicode escapes
    // must be told apart from tone digits in the text. A digit followed by another digit, as in
    // "ma17", is no tone, and neither are 0 and 7. With an unset colour the superscript can still
    // apply; without either of them the bytes come back unchanged.
    struct TCase {
        QByteArray Rtf;
        TColor Colour;
        bool Superscript;
        QByteArray Expected;
    } cases[] = {
        {"ni3 hao3", Red, false, "ni{\\cf1 3} hao{\\cf1 3}"},
        {"ma1-ma5", Red, true, "ma{\\super\\cf1 1}-ma{\\super\\cf1 5}"},
        {"ma17", Red, true, "ma17"},
        {"(ni3 hao3)", Red, false, "(ni{\\cf1 3} hao{\\cf1 3})"},   // the last tone before ')' too
        {"\\u20320?\\u22909?", Red, false, "\\u20320?\\u22909?"},
        {"{\\cf2 a}{\\cf2 3}", Red, false, "{\\cf2 a}{\\cf2 3}"},    // control words keep their numbers
        {"\\\\3 x", Red, false, "\\\\{\\cf1 3} x"},                  // after an escaped backslash it is text
        {"ma1", ColorUnset, true, "ma{\\super 1}"},
        {"ma1", ColorUnset, false, "ma1"},
        {"ma0 ma7", Red, false, "ma0 ma7"},
    };
    for (const TCase& c : cases) {
        // A new builder per case keeps the tone colour at index 1.
        TRtfBuilder builder;
        QByteArray result;
        builder.FormatToneNumbers(c.Rtf, c.Colour, c.Superscript, result);
        EXPECT_EQ(result, c.Expected) << c.Rtf.constData();
    }
}

TEST(RtfBuilder, ToneColourEntersTheTableBeforeFontAndColour)
{
    TRtfBuilder builder;
    TBWFont font = RtfFont(u"Arial"_s, 10, Red);
    font.ToneNumsColoured = true;
    font.ToneColor = Blue;
    builder.AppendRun(u"ni3"_s, font, false, TToneDigits());
    // Blue, the tone colour, is entered first and gets \cf1; the text colour Red follows as \cf2.
    // The order shows in the bytes, so registering the colours the other way round would change
    // the output although it would look the same when drawn.
    EXPECT_EQ(builder.RtfBody, "{\\f0\\fs20\\cf2 ni{\\cf1 3}}");
    EXPECT_EQ(builder.ColorTable, (QList<TColor>{Blue, Red}));
    EXPECT_EQ(builder.PlainText, u"ni3"_s);

    // A tone colour equal to the text colour changes nothing.
    font.ToneColor = Red;
    // The reset empties the tables as well as the body. Without it Red would keep its index 2 and
    // the expected \cf1 would not come out.
    builder.ResetBuffer();
    builder.AppendRun(u"ni3"_s, font, false, TToneDigits());
    EXPECT_EQ(builder.RtfBody, "{\\f0\\fs20\\cf1 ni3}");
}

TEST(RtfBuilder, TablesGrowWithoutCapAndStartAgainOnReset)
{
    TRtfBuilder builder;
    // Index 0 stands for the automatic colour and has no entry in ColorTable, so a real colour at
    // list position n has the index n + 1. Fonts have no such reserved entry and count from 0.
    EXPECT_EQ(builder.ColorIndex(AutomaticColor), 0);
    EXPECT_EQ(builder.ColorIndex(ColorUnset), 0);
    EXPECT_TRUE(builder.ColorTable.isEmpty());
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(builder.FontIndex(u"Face %1"_s.arg(i)), i);
        EXPECT_EQ(builder.ColorIndex(TColor(i + 1)), i + 1);
    }
    EXPECT_EQ(builder.FontIndex(u"Face 280"_s), 280);
    // Faces 0 to 299 are taken by the loop, so a name differing only in case is appended as number
    // 300.
    EXPECT_EQ(builder.FontIndex(u"face 280"_s), 300);   // case counts
    EXPECT_EQ(builder.ColorIndex(TColor(281)), 281);
    // Body and plain text are filled here so that the reset has something to clear besides the two
    // tables.
    builder.AppendRtf("\\par ");
    builder.PlainText = u"x"_s;
    builder.ResetBuffer();
    EXPECT_TRUE(builder.FontTable.isEmpty() && builder.ColorTable.isEmpty() && builder.RtfBody.isEmpty() &&
                builder.PlainText.isEmpty());
}

TEST(RtfBuilder, DocumentHasFontAndColourTablesAroundTheBody)
{
    TRtfBuilder builder;
    QByteArray rtf;
    builder.BuildRtfDocument(rtf);
    // The lone semicolon in the colour table is entry 0, the automatic colour, and is written even
    // when no colour was used.
    EXPECT_EQ(rtf, "{\\rtf1{\\fonttbl}{\\colortbl;}}");

    builder.FontIndex(u"Arial"_s);
    builder.FontIndex(u"宋体"_s);      // a known Chinese face: its English name
    builder.FontIndex(u"思源宋体"_s);  // unknown: escapes, never local bytes
    builder.ColorIndex(Red);
    // The low byte of a colour is red: 0x123456 gives red 0x56 = 86, green 0x34 = 52 and blue 0x12
    // = 18.
    builder.ColorIndex(0x123456);
    builder.AppendRtf("x");
    builder.BuildRtfDocument(rtf);
    EXPECT_EQ(rtf, "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 SimSun;}{\\f2 \\u24605?\\u28304?\\u23435?\\u20307?;}}"
                   "{\\colortbl;\\red255\\green0\\blue0;\\red86\\green52\\blue18;}x}");
    // Reading the document back checks that the escaped face name and the byte order of the
    // colours survive the round trip, which the comparison of bytes alone doesn't show. SimSun
    // comes back under its English name because that is what was written.
    TRtfReadDocument read;
    QString error;
    ASSERT_TRUE(ReadRtf(rtf, read, error)) << error.toStdString();
    EXPECT_EQ(read.Fonts, (QStringList{u"Arial"_s, u"SimSun"_s, u"思源宋体"_s}));
    EXPECT_EQ(read.Colors, (QList<quint32>{Red, 0x123456}));
}

TEST(RtfBuilder, CopyRtfToClipboardPlacesTextAndRtf)
{
    TScopedCapturingClipboard clipboard;
    TRtfBuilder builder;
    EXPECT_TRUE(builder.CopyRtfToClipboard("{\\rtf1 x}", u"x"_s));
    EXPECT_EQ(clipboard.Board.PlacedText, u"x"_s);
    EXPECT_EQ(clipboard.Board.PlacedRtf, "{\\rtf1 x}");

    // No RTF: the text alone, and false.
    EXPECT_FALSE(builder.CopyRtfToClipboard(QByteArray(), u"plain"_s));
    EXPECT_EQ(clipboard.Board.PlacedText, u"plain"_s);
    EXPECT_TRUE(clipboard.Board.PlacedRtf.isEmpty());

    clipboard.Board.Fails = true;
    EXPECT_FALSE(builder.CopyRtfToClipboard("{\\rtf1 y}", u"y"_s));
    // The text is still the one from the call before: a failing clipboard keeps its earlier
    // content. The checks in this test therefore depend on their order.
    EXPECT_EQ(clipboard.Board.PlacedText, u"plain"_s);

    // Word takes the RTF only.
    clipboard.Board.Fails = false;
    // The policy can be changed on an existing builder and takes effect with the next call.
    builder.Policy.WordForms = true;
    EXPECT_TRUE(builder.CopyRtfToClipboard("{\\rtf1 z}", u"z"_s));
    // The text "plain" from the earlier call must be gone too, so placing RTF alone replaces the
    // whole content instead of adding to it.
    EXPECT_TRUE(clipboard.Board.PlacedText.isEmpty());
    EXPECT_EQ(clipboard.Board.PlacedRtf, "{\\rtf1 z}");
}

TEST(RtfBuilder, ToneMapsWrapEachCharacterInItsToneColour)
{
    TRtfPolicy policy;
    policy.ToneMaps = true;
    // The tone digit is the index into this list: 0 is automatic, 1 green, 2 red, 3 blue and 4
    // unset. For "213" the colours are met in the order red, green, blue and so get \cf1, \cf2 and
    // \cf3. A character without a valid digit takes on the colour before it, or stays unwrapped if
    // there is none. An unset colour leaves the character to the colour of the run. The two halves
    // of a surrogate pair must share one group.
    policy.ToneColors = {AutomaticColor, Green, Red, Blue, ColorUnset, Red, Red};
    struct TCase {
        QString Text;
        TToneDigits Tones;
        QByteArray Expected;
    } cases[] = {
        {u"ab"_s, u"2x"_s, "{\\cf1 a}{\\cf1 b}"},               // no valid digit: the last colour goes on
        {u"abc"_s, u"213"_s, "{\\cf1 a}{\\cf2 b}{\\cf3 c}"},
        {u"ab"_s, u"x2"_s, "a{\\cf1 b}"},
        {u"ab"_s, u"04"_s, "{\\cf0 a}b"},                        // automatic, then unset: the run's colour
        {u"\U00020000a"_s, u"222"_s, "{\\cf1 \\u-10176?\\u-9216?}{\\cf1 a}"},
        {u"{"_s, u"2"_s, "{\\cf1 \\{}"},
        {QString(), u"2"_s, ""},
    };
    for (const TCase& c : cases) {
        TRtfBuilder builder(policy);
        QByteArray rtf;
        builder.EncodeRtfText(c.Text, false, c.Tones, rtf);
        EXPECT_EQ(rtf, c.Expected) << c.Text.toStdString();
    }

    // Tone digits of the font leave the map's control words alone.
    TRtfBuilder builder(policy);
    // The text is encoded before the font's colour is looked up: green for "n" and "i" becomes
    // \cf1, blue for "3" becomes \cf2 and the run's red \cf3. The 3 already stands in a group of
    // its own and must not be wrapped a second time by the font's tone colouring.
    TBWFont font = RtfFont(u"Arial"_s, 10, Red);
    font.ToneNumsColoured = true;
    font.ToneColor = Blue;
    QByteArray rtf;
    builder.FormatRun(u"ni3"_s, font, false, u"113"_s, rtf);
    EXPECT_EQ(rtf, "{\\f0\\fs20\\cf3 {\\cf1 n}{\\cf1 i}{\\cf2 3}}");
}

TEST(RtfBuilder, CleanDefinitionForFieldMakesOnePassEach)
{
    // Commas and parentheses separate and enclose the arguments of an EQ field, so a definition
    // must not bring its own. A doubled parenthesis shrinks to one and the rest become square
    // brackets. The shrinking isn't repeated: three parentheses lose one and leave two brackets.
    struct TCase {
        QString Definition;
        QString Expected;
    } cases[] = {
        {u"(lit.) to go, to walk"_s, u"[lit.] to go; to walk"_s},
        {u"{a} b"_s, u"[a] b"_s},
        {u"((a))"_s, u"[a]"_s},
        {u"(((a)))"_s, u"[[a]]"_s},
        {QString(), QString()},
    };
    for (const TCase& c : cases) {
        QString definition = c.Definition;
        TRtfBuilder::CleanDefinitionForField(definition);
        EXPECT_EQ(definition, c.Expected) << c.Definition.toStdString();
    }
}

// Fixture for the tests that depend on measured widths. It fixes the truncation options and
// supplies a measurer that counts 6 px per character, so limits can be worked out by counting
// letters.
class RtfTruncation : public OptionsTest {
protected:
    void SetUp() override
    {
        // The base class comes first here and last in TearDown, so the options are set and freed
        // while its setup is in force.
        OptionsTest::SetUp();
        GetOptions()->TruncationRatio = 100;
        GetOptions()->TruncationThreshold = 30;
    }
    void TearDown() override
    {
        FreeOptions();
        OptionsTest::TearDown();
    }
    TFixedWidthMeasurer m_measurer{6};
};

TEST_F(RtfTruncation, TruncateDefinitionCutsAtAWordBoundary)
{
    // At 6 px per character a limit of 72 px holds 12 characters, "[to walk alo", and the cut goes
    // back to the blank after "walk". The width 10 is below the threshold, so 30 px or five
    // characters count instead. The two dots come on top of the limit: 60 px keep ten letters and
    // the result has twelve characters. Cutting "abcdefgh" at five letters would give seven
    // characters with the dots, a gain of just one, so it stays whole.
    struct TCase {
        QString Definition;
        int Width;
        bool Cut;
        QString Expected;
    } cases[] = {
        {u"hello"_s, 0, false, u"hello"_s},                                        // five characters
        {u"abcdefgh"_s, 0, false, u"abcdefgh"_s},                                  // saves too little
        {u"to walk; to go on foot; to stroll"_s, 10, true, u"to.."_s},             // threshold 30 px
        {u"[to walk along; to stroll] etc."_s, 72, true, u"[to walk..]"_s},        // an open bracket is closed
        {u"go; to walk along the road"_s, 36, true, u"go.."_s},                   // ';' and the space before go
        {u"abcdefghijklmnopqrstuvwxyz"_s, 60, true, u"abcdefghij.."_s},           // no boundary: cut at the width
    };
    for (const TCase& c : cases) {
        QString definition = c.Definition;
        EXPECT_EQ(TRtfBuilder().TruncateDefinition(definition, RtfFont(u"Arial"_s, 8), c.Width), c.Cut)
            << c.Definition.toStdString();
        EXPECT_EQ(definition, c.Expected);
    }
}

namespace {

// The worked example: 你好 in SimSun 14 pt, ni3 hao3 in Arial 10 pt red,
// hello in Arial 8 pt blue.
struct TExampleWord {
    // The sizes 14, 10 and 8 are the source of the raises in the expected fields below, and the
    // colours fix the order of the colour table. Tests change single members of these fonts to see
    // one influence at a time.
    TBWFont Chars = RtfFont(u"SimSun"_s, 14);
    TBWFont Reading = RtfFont(u"Arial"_s, 10, Red);
    TBWFont Definition = RtfFont(u"Arial"_s, 8, Blue);

    QByteArray Field(bool hasChars, bool hasReading, bool withDef, bool useRuby, bool invert,
                     const QString& chars = u"你好"_s, const QString& reading = u"ni3 hao3"_s)
    {
        // A new builder for each call makes the font and colour indices start again, so equal
        // arguments give equal bytes. The body is returned, while Plain and Document keep the
        // results of the latest call and must be read after it.
        TRtfBuilder builder(Policy);
        builder.BuildAnnotationField(hasChars, hasReading, withDef, chars, reading, u"hello"_s, Chars, Reading,
                                     Definition, useRuby, false, invert, TToneDigits(), TToneDigits(),
                                     TToneDigits());
        Plain = builder.PlainText;
        QByteArray document;
        builder.BuildRtfDocument(document);
        Document = document;
        return builder.RtfBody;
    }
    TRtfPolicy Policy;
    QString Plain;
    QByteArray Document;
};

// The opening of the overstrike form, and its result for the example: the
// phonetic guide of the characters (font 0) and the reading (font 1).
const QByteArray Overstrike = "{\\field{\\*\\fldinst EQ \\\\d\\\\fo0()\\\\o(";
// This constant also closes the outer field, so an expected text that ends with it needs no
// further braces. It fits the unraised example with characters registered before the reading; \*
// hps20 is the reading's 10 pt in half points. The inner field's own result is empty.
const QByteArray GuideResult = "{\\fldrslt {\\field{\\*\\fldinst {\\f0\\fs28\\cf0 EQ \\\\* jc0 \\\\* \"Font:Arial\" \\\\* hps20 "
                               "\\\\o\\\\ac(\\\\s\\\\up 13{\\f1\\fs20\\cf1 (ni3 hao3)},{\\f0\\fs28\\cf0 "
                               "\\u20320?\\u22909?})}}{\\fldrslt }}}}";

} // namespace

TEST(RtfBuilder, AnnotationFieldForms)
{
    // Above the characters, the reading goes up by their size less one, 14 - 1 = 13, and the
    // definition by the reading's size on top of that, 13 + 10 - 1 = 22. Inverted, a line goes
    // down by its own size less one: the reading to -(10 - 1) = -9 and the definition to -9 - (8 -
    // 1) = -16. With a reading alone the definition stands at 10 - 1 = 9, or at -7 when inverted,
    // and the reading loses its parentheses.
    struct TCase {
        const char* Name;
        bool HasChars, HasReading, WithDef, UseRuby, Invert;
        QByteArray Expected;
        QString Plain;
    } cases[] = {
        {"overstrike", true, true, true, false, false,
         Overstrike + "{\\f0\\fs28\\cf0 \\u20320?\\u22909?},\\\\s\\\\up 13{\\f1\\fs20\\cf1 (ni3 hao3)},"
                      "\\\\s\\\\up 22{\\f1\\fs16\\cf2 (hello)})}" + GuideResult,
         u"你好"_s},
        {"overstrike inverted", true, true, true, false, true,
         Overstrike + "{\\f0\\fs28\\cf0 \\u20320?\\u22909?},\\\\s\\\\up -9{\\f1\\fs20\\cf1 (ni3 hao3)},"
                      "\\\\s\\\\up -16{\\f1\\fs16\\cf2 (hello)})}" + GuideResult,
         u"你好"_s},
        {"phonetic guide", true, true, false, true, false,
         "{\\field{\\*\\fldinst {\\f1\\fs28\\cf0 EQ \\\\* jc0 \\\\* \"Font:Arial\" \\\\* hps20 \\\\o\\\\ac(\\\\s\\\\up 13"
         "{\\f0\\fs20\\cf1 (ni3 hao3)},{\\f1\\fs28\\cf0 \\u20320?\\u22909?})}}{\\fldrslt }}",
         u"你好"_s},
        {"ruby with a definition overstrikes", true, true, true, true, false,
         Overstrike + "{\\f0\\fs28\\cf0 \\u20320?\\u22909?},\\\\s\\\\up 13{\\f1\\fs20\\cf1 (ni3 hao3)},"
                      "\\\\s\\\\up 22{\\f1\\fs16\\cf2 (hello)})}" + GuideResult,
         u"你好"_s},
        {"characters and reading", true, true, false, false, false,
         Overstrike + "{\\f0\\fs28\\cf0 \\u20320?\\u22909?},\\\\s\\\\up 13{\\f1\\fs20\\cf1 (ni3 hao3)})}" + GuideResult,
         u"你好"_s},
        {"reading only", false, true, true, false, false,
         Overstrike + "{\\f0\\fs20\\cf1 ni3 hao3},\\\\s\\\\up 9{\\f0\\fs16\\cf2 (hello)})}"
                      "{\\fldrslt {\\f0\\fs20\\cf1 ni3 hao3}}}",
         u"ni3 hao3"_s},
        {"reading only inverted", false, true, true, false, true,
         Overstrike + "{\\f0\\fs20\\cf1 ni3 hao3},\\\\s\\\\up -7{\\f0\\fs16\\cf2 (hello)})}"
                      "{\\fldrslt {\\f0\\fs20\\cf1 ni3 hao3}}}",
         u"ni3 hao3"_s},
        {"nothing", false, false, true, false, false, Overstrike + ")}{\\fldrslt }}", QString()},
    };
    for (const TCase& c : cases) {
        TExampleWord word;
        // Field() fills Plain and Document as a side effect, so it has to run before the two
        // checks that follow. In the phonetic guide the reading is formatted before the
        // characters, which is why Arial is font 0 there and font 1 in the overstrike.
        EXPECT_EQ(word.Field(c.HasChars, c.HasReading, c.WithDef, c.UseRuby, c.Invert), c.Expected) << c.Name;
        EXPECT_EQ(word.Plain, c.Plain) << c.Name;
        TRtfReadDocument read;
        QString error;
        EXPECT_TRUE(ReadRtf(word.Document, read, error)) << c.Name << ": " << error.toStdString();
    }

    // Word draws the field from its instruction: no displacement first and
    // an empty result.
    TExampleWord wordForms;
    // The policy has to be set before the call, because Field() hands it to the builder it
    // creates.
    wordForms.Policy.WordForms = true;
    EXPECT_EQ(wordForms.Field(true, true, false, false, false),
              "{\\field{\\*\\fldinst EQ \\\\o({\\f0\\fs28\\cf0 \\u20320?\\u22909?},\\\\s\\\\up 13{\\f1\\fs20\\cf1 (ni3 hao3)})}"
              "{\\fldrslt }}");

    TExampleWord word;
    word.Field(true, true, true, false, false);
    // The call on the expected side writes Document again, but with the same bytes, so the
    // comparison doesn't depend on which argument is evaluated first.
    EXPECT_EQ(word.Document, "{\\rtf1{\\fonttbl{\\f0 SimSun;}{\\f1 Arial;}}{\\colortbl;\\red255\\green0\\blue0;"
                             "\\red0\\green0\\blue255;}" +
                                 word.Field(true, true, true, false, false) + "}");
}

TEST(RtfBuilder, AnnotationFieldRaises)
{
    TExampleWord word;
    word.Chars.VerticalOffset = 2;
    word.Reading.VerticalOffset = 1;
    word.Definition.VerticalOffset = 3;
    // In the phonetic guide the reading run keeps its raise besides the
    // field's: round(14 - 1 + 1); the overstrike's result is that guide
    // over the characters as they are.
    const QByteArray guide = "\\\\o\\\\ac(\\\\s\\\\up 14{\\f1\\fs20\\up2\\cf1 (ni3 hao3)},{\\f0\\fs28\\up4\\cf0 "
                             "\\u20320?\\u22909?})}}{\\fldrslt }}}}";
    // Characters keep their raise; the field carries the others: 14-1+2+1
    // and then 10+16-1+3.
    EXPECT_EQ(word.Field(true, true, true, false, false),
              Overstrike + "{\\f0\\fs28\\up4\\cf0 \\u20320?\\u22909?},\\\\s\\\\up 16{\\f1\\fs20\\cf1 (ni3 hao3)},"
                           "\\\\s\\\\up 28{\\f1\\fs16\\cf2 (hello)})}{\\fldrslt {\\field{\\*\\fldinst {\\f0\\fs28\\up4\\cf0 EQ \\\\* jc0 "
                           "\\\\* \"Font:Arial\" \\\\* hps20 " +
                  guide);
    // Inverted: the characters' raise is negated, the lines go below.
    EXPECT_EQ(word.Field(true, true, true, false, true),
              Overstrike + "{\\f0\\fs28\\dn4\\cf0 \\u20320?\\u22909?},\\\\s\\\\up -12{\\f1\\fs20\\cf1 (ni3 hao3)},"
                           "\\\\s\\\\up -22{\\f1\\fs16\\cf2 (hello)})}{\\fldrslt {\\field{\\*\\fldinst {\\f0\\fs28\\up4\\cf0 EQ \\\\* jc0 "
                           "\\\\* \"Font:Arial\" \\\\* hps20 " +
                  guide);
    EXPECT_EQ(word.Field(true, true, false, true, false),
              "{\\field{\\*\\fldinst {\\f1\\fs28\\up4\\cf0 EQ \\\\* jc0 \\\\* \"Font:Arial\" \\\\* hps20 \\\\o\\\\ac(\\\\s\\\\up 14"
              "{\\f0\\fs20\\up2\\cf1 (ni3 hao3)},{\\f1\\fs28\\up4\\cf0 \\u20320?\\u22909?})}}{\\fldrslt }}");
    // Unset raises count as none.
    word.Chars.VerticalOffset = VerticalOffsetUnset;
    word.Reading.VerticalOffset = VerticalOffsetUnset;
    word.Definition.VerticalOffset = VerticalOffsetUnset;
    // The comparison is with an example whose fonts were not touched, so the expected bytes
    // needn't be spelled out again.
    TExampleWord plain;
    EXPECT_EQ(word.Field(true, true, true, false, false), plain.Field(true, true, true, false, false));
}

TEST(RtfBuilder, FieldTextsCannotBreakTheField)
{
    TExampleWord word;
    const QByteArray body = word.Field(true, true, false, false, false, u"A(B),C"_s, u"x) y, z"_s);
    EXPECT_EQ(body, Overstrike + "{\\f0\\fs28\\cf0 A[B]\\u8218?C},\\\\s\\\\up 13{\\f1\\fs20\\cf1 (x] y\\u8218? z)})}"
                                 "{\\fldrslt {\\field{\\*\\fldinst {\\f0\\fs28\\cf0 EQ \\\\* jc0 \\\\* \"Font:Arial\" \\\\* hps20 "
                                 "\\\\o\\\\ac(\\\\s\\\\up 13{\\f1\\fs20\\cf1 (x] y\\u8218? z)},{\\f0\\fs28\\cf0 A[B]\\u8218?C})}}"
                                 "{\\fldrslt }}}}");
    EXPECT_EQ(word.Plain, u"A(B),C"_s);   // the plain text as it was

    // Single braces are the hard case for the RTF around the field: unescaped, they would
    // unbalance its groups and the document could not be read. The reader returns them decoded, so
    // the instructions show them bare. The definition follows its own rule, with a semicolon in
    // place of the comma.
    TRtfBuilder builder;
    builder.BuildAnnotationField(true, true, true, u"{"_s, u"}"_s, u"(a, b)"_s, word.Chars, word.Reading,
                                 word.Definition, false, false, false, TToneDigits(), TToneDigits(), TToneDigits());
    TRtfReadDocument read;
    QString error;
    QByteArray document;
    builder.BuildRtfDocument(document);
    ASSERT_TRUE(ReadRtf(document, read, error)) << error.toStdString();
    // Two instructions are found, the overstrike and then the phonetic guide held in its result;
    // the definition appears in the first alone.
    EXPECT_EQ(read.FieldInstructions,
              (QStringList{u"EQ \\d\\fo0()\\o({,\\s\\up 13(}),\\s\\up 22([a; b]))"_s,
                           u"EQ \\* jc0 \\* \"Font:Arial\" \\* hps20 \\o\\ac(\\s\\up 13(}),{)"_s}));
}

TEST(RtfBuilder, ReadingTonesAreWidenedForTheParentheses)
{
    TRtfPolicy policy;
    policy.ToneMaps = true;
    policy.ToneColors = {AutomaticColor, Red, Blue, Green, Red, Red, Red};
    TRtfBuilder builder(policy);
    TExampleWord word;
    // Without characters the reading has no parentheses, so the digits "12" match its two letters
    // directly: red as \cf1 for "a" and blue as \cf2 for "b".
    builder.BuildAnnotationField(false, true, false, QString(), u"ab"_s, QString(), word.Chars, word.Reading,
                                 word.Definition, false, false, false, TToneDigits(), u"12"_s, TToneDigits());
    EXPECT_EQ(builder.RtfBody,
              Overstrike + "{\\f0\\fs20\\cf1 {\\cf1 a}{\\cf2 b}})}{\\fldrslt {\\f0\\fs20\\cf1 {\\cf1 a}{\\cf2 b}}}}");
    builder.ResetBuffer();
    // Now the reading is written as "(ab)", four characters for two digits. The opening
    // parenthesis takes the tone of "a" and the closing one that of "b". If the digits were not
    // widened, "(" would use up the 1 and "a" would turn blue. The characters come with no tone
    // digits and stay unwrapped although tone maps are on.
    builder.BuildAnnotationField(true, true, false, u"x"_s, u"ab"_s, QString(), word.Chars, word.Reading,
                                 word.Definition, false, false, false, TToneDigits(), u"12"_s, TToneDigits());
    EXPECT_EQ(builder.RtfBody,
              Overstrike + "{\\f0\\fs28\\cf0 x},\\\\s\\\\up 13{\\f1\\fs20\\cf1 {\\cf1 (}{\\cf1 a}{\\cf2 b}{\\cf2 )}})}"
                           "{\\fldrslt {\\field{\\*\\fldinst {\\f0\\fs28\\cf0 EQ \\\\* jc0 \\\\* \"Font:Arial\" \\\\* hps20 "
                           "\\\\o\\\\ac(\\\\s\\\\up 13{\\f1\\fs20\\cf1 {\\cf1 (}{\\cf1 a}{\\cf2 b}{\\cf2 )}},{\\f0\\fs28\\cf0 x})}}"
                           "{\\fldrslt }}}}");
}

TEST_F(RtfTruncation, AnnotationFieldTruncatesToTheWidestLine)
{
    TExampleWord word;
    // The wider line is the reading with 48 px, which is above the threshold of 30 px and so
    // decides the limit. The definition has 22 characters or 132 px; eight of them reach exactly
    // to the end of "greeting", and the parentheses are added after the cut.
    TRtfBuilder builder;
    // Widths 2 x 6 and 8 x 6: the limit is 48 px, 8 characters.
    builder.BuildAnnotationField(true, true, true, u"你好"_s, u"ni3 hao3"_s, u"greeting, hello to you"_s,
                                 word.Chars, word.Reading, word.Definition, false, true, false, TToneDigits(),
                                 TToneDigits(), TToneDigits());
    EXPECT_TRUE(builder.RtfBody.contains("{\\f1\\fs16\\cf2 (greeting..)}")) << builder.RtfBody.constData();
    // Both lines must have been measured, as the limit is the larger of their widths; the reading
    // alone would give the same 48 px here.
    EXPECT_TRUE(m_measurer.Asked.contains(u"你好"_s));
    EXPECT_TRUE(m_measurer.Asked.contains(u"ni3 hao3"_s));
}

TEST_F(RtfTruncation, WriteWordInfoFieldTakesTheTextsTheFormatAsksFor)
{
    TWordInfo info;
    info.Items[wiSimplified].Text = u"从前"_s;
    info.Items[wiTraditional].Text = u"從前"_s;
    info.Items[wiMandarin].Text = u"cong2 qian2"_s;
    info.Items[wiCantonese].Text = u"cung4 cin4"_s;
    info.Items[wiDefinition].Text = u"formerly"_s;
    // Script 1 takes the simplified characters, 2 the traditional ones and 0 none. The scheme
    // picks the Mandarin or the Cantonese reading but doesn't convert it: with rsYaleMarks the
    // stored "cung4 cin4" is written as it is. A language of 0 leaves the definition out.
    // "formerly" takes 48 px, less than the 60 or 66 px of the readings, so the width limit would
    // not shorten it.
    struct TCase {
        quint8 Script;
        TRomanizationScheme Scheme;
        quint8 DefLanguage;
        bool UseRuby;
        QString Instruction;
        QString Plain;
    } cases[] = {
        {1, rsPinyinDigits, 0, false, u"EQ \\d\\fo0()\\o(从前,\\s\\up 13(cong2 qian2))"_s, u"从前"_s},
        {2, rsJyutping, 1, false, u"EQ \\d\\fo0()\\o(從前,\\s\\up 13(cung4 cin4),\\s\\up 22(formerly))"_s, u"從前"_s},
        {2, rsYaleMarks, 0, true, u"EQ \\* jc0 \\* \"Font:Arial\" \\* hps20 \\o\\ac(\\s\\up 13(cung4 cin4),從前)"_s,
         u"從前"_s},
        {0, rsPinyinMarks, 2, false, u"EQ \\d\\fo0()\\o(cong2 qian2,\\s\\up 9(formerly))"_s, u"cong2 qian2"_s},
        {1, rsNone, 0, false, u"EQ \\d\\fo0()\\o(从前)"_s, u"从前"_s},
        {0, rsNone, 1, false, u"EQ \\d\\fo0()\\o()"_s, QString()},
    };
    TExampleWord fonts;
    for (const TCase& c : cases) {
        TRtfBuilder builder;
        TBWDocFormat format;
        format.Script = c.Script;
        format.RomanizationScheme = c.Scheme;
        format.DefinitionLanguage = c.DefLanguage;
        // The format alone selects the texts, while the fonts and the choice of the phonetic guide
        // are passed separately. The plain text is the characters, or the reading if there are
        // none.
        builder.WriteWordInfoField(info, format, fonts.Chars, fonts.Reading, fonts.Definition, c.UseRuby);
        QByteArray document;
        builder.BuildRtfDocument(document);
        TRtfReadDocument read;
        QString error;
        ASSERT_TRUE(ReadRtf(document, read, error)) << error.toStdString();
        // The word's field first (an overstrike's result may hold another).
        ASSERT_FALSE(read.FieldInstructions.isEmpty());
        EXPECT_EQ(read.FieldInstructions.first(), c.Instruction) << int(c.Script) << " " << int(c.Scheme);
        EXPECT_EQ(builder.PlainText, c.Plain);
    }
}

TEST(RtfBuilder, InsertionsCommitTheBufferThroughTheTarget)
{
    TRtfBuilder builder;
    // The target records what is committed, and also the characters it was asked about when
    // deciding on a space in front.
    TCapturingInsertTarget target(builder);
    const TBWFont simSun = RtfFont(u"SimSun"_s, 14);
    const TBWFont arial = RtfFont(u"Arial"_s, 10, Red);

    EXPECT_TRUE(builder.InsertText(target, u"你"_s, simSun));
    EXPECT_EQ(target.Committed, QList<QByteArray>{"{\\f0\\fs28\\cf0 \\u20320?}"});
    EXPECT_TRUE(target.AskedFor.isEmpty());

    // An empty reading commits nothing.
    target.Committed.clear();
    // The empty reading returns false and must not ask for a space either; the list compared
    // further down still holds a single entry.
    EXPECT_FALSE(builder.InsertReading(target, QString(), arial, true));
    EXPECT_TRUE(target.Committed.isEmpty());

    target.SpaceWanted = true;
    EXPECT_TRUE(builder.InsertReading(target, u"ni3"_s, arial, true));
    // The question is put with the first letter of the reading. The space then becomes a run of
    // its own in the reading's font, and the reading is \f0 although SimSun held that number in
    // the first insertion: the tables start again with each of these insertions.
    EXPECT_EQ(target.AskedFor, QList<QChar>{u'n'});
    EXPECT_EQ(target.Committed.last(), "{\\f0\\fs20\\cf1  }{\\f0\\fs20\\cf1 ni3}");
    EXPECT_EQ(target.CommittedText.last(), u" ni3"_s);
    // The target still wants a space at this point; the last argument being false is what keeps it
    // out.
    EXPECT_TRUE(builder.InsertReading(target, u"ni3"_s, arial, false));
    EXPECT_EQ(target.Committed.last(), "{\\f0\\fs20\\cf1 ni3}");

    // The space before an annotated word: the characters' font with the
    // reading's face.
    target.AskedFor.clear();
    EXPECT_TRUE(builder.InsertAnnotatedWord(target, true, true, false, u"你好"_s, u"ni3 hao3"_s, QString(), simSun,
                                            arial, arial, false, false));
    // For an annotated word the question is put with a null character instead of the first letter
    // of a text.
    EXPECT_EQ(target.AskedFor, QList<QChar>{QChar(0)});
    EXPECT_EQ(target.Committed.last(),
              "{\\f0\\fs28\\cf0  }" + Overstrike + "{\\f1\\fs28\\cf0 \\u20320?\\u22909?},\\\\s\\\\up 13"
              "{\\f0\\fs20\\cf1 (ni3 hao3)})}{\\fldrslt {\\field{\\*\\fldinst {\\f1\\fs28\\cf0 EQ \\\\* jc0 \\\\* \"Font:Arial\" \\\\* hps20 "
              "\\\\o\\\\ac(\\\\s\\\\up 13{\\f0\\fs20\\cf1 (ni3 hao3)},{\\f1\\fs28\\cf0 \\u20320?\\u22909?})}}{\\fldrslt }}}}");
    EXPECT_EQ(target.CommittedText.last(), u" 你好"_s);
    // Arial comes first because the space is written before the word and uses the reading's face,
    // with the size and colour of the characters. This is why the characters are \f1 in the field
    // above. The commit leaves the table in place for this check.
    EXPECT_EQ(builder.FontTable, (QStringList{u"Arial"_s, u"SimSun"_s}));
}

// Writer's forms: the face named for Asian text too, and bold and italic
// switched off when the font has none.
TEST(RtfBuilder, WriterFormsNameTheAsianFaceAndSwitchAttributesOff)
{
    TRtfBuilder builder;
    builder.Policy.WriterForms = true;
    QByteArray rtf;
    builder.FormatRun(u"你"_s, RtfFont(u"SimSun"_s, 10), false, TToneDigits(), rtf);
    EXPECT_EQ(rtf, "{\\f0\\dbch\\af0\\fs20\\b0\\i0\\cf0 \\u20320?}");
    // The same builder is used again, so Arial becomes font 1, and \af1 follows that number. The
    // second run replaces the content of rtf instead of being appended to it.
    builder.FormatRun(u"a"_s, RtfFont(u"Arial"_s, 10, AutomaticColor, fsBold | fsItalic), false, TToneDigits(), rtf);
    EXPECT_EQ(rtf, "{\\f1\\dbch\\af1\\fs20\\b\\i\\cf0 a}");
}

// With Writer's forms the plain text is listed run by run; characters
// that arrive with a reading over them, in the phonetic guide or in the
// overstrike's result, with the reading's font.
TEST(RtfBuilder, WriterFormsListThePlainRunsAndTheirReadings)
{
    TRtfPolicy policy;
    policy.WriterForms = true;
    TRtfBuilder builder(policy);
    TExampleWord word;
    builder.AppendRun(u" "_s, word.Chars, false, TToneDigits());
    // The first pass builds a phonetic guide without a definition, the second an overstrike with
    // one, because a definition would rule out the guide. Both should list the same run: two
    // characters in the characters' font, marked as having a reading.
    for (const bool useRuby : {true, false})
        builder.BuildAnnotationField(true, true, !useRuby, u"你好"_s, u"ni3 hao3"_s, u"hello"_s, word.Chars,
                                     word.Reading, word.Definition, useRuby, false, false, TToneDigits(),
                                     TToneDigits(), TToneDigits());
    // Without characters the reading itself is the plain text, so its run has the length 3 and the
    // reading's font, and isn't marked as having a reading over it.
    builder.BuildAnnotationField(false, true, true, QString(), u"ni3"_s, u"you"_s, word.Chars, word.Reading,
                                 word.Definition, false, false, false, TToneDigits(), TToneDigits(), TToneDigits());
    // The definitions add no runs of their own. The size must be right before the loop below
    // indexes four entries, so a mismatch ends the test here.
    ASSERT_EQ(builder.PlainRuns.size(), 4);
    const struct {
        qsizetype Length;
        TBWFont Font;
        bool HasReading;
    } expected[] = {{1, word.Chars, false}, {2, word.Chars, true}, {2, word.Chars, true}, {3, word.Reading, false}};
    for (int i = 0; i < 4; ++i) {
        const TPlainRun& run = builder.PlainRuns[i];
        EXPECT_EQ(run.Length, expected[i].Length) << i;
        EXPECT_EQ(run.Font, expected[i].Font) << i;
        EXPECT_EQ(run.HasReading, expected[i].HasReading) << i;
        // The reading's font is compared just for the runs that have one; for the others nothing
        // is expected of that member.
        if (run.HasReading)
            EXPECT_EQ(run.Reading, word.Reading) << i;
    }
}
