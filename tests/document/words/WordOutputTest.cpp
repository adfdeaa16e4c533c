// The texts a word gives its outputs, its predicates, tone digits and
// Backspace.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

// These tests compare the strings a word builds for plain text, the grid and tone colouring, and
// the yes-or-no answers it derives from its texts and marks. The document's settings choose the
// scripts and romanizations, so a test sets them before asking the word. Tone maps follow the
// rendered reading, while tone digits come from the word's readings or, without them, from its
// dictionary entries. Further tests cover the order in which Backspace takes marks away, the
// copying of a format and the source division.
TEST_F(DocumentTest, PlainTextPerKind)
{
    TBWDocument& doc = Doc();
    doc.ChineseMain = 1;
    doc.Romanization1 = rsPinyinMarks;
    doc.Romanization2 = rsJyutping;
    TBWWord* word = AddWord(u"你好"_qs, u"你好"_qs, "ni3 hao3", "nei5 hou2");
    word->SetTabsBefore(2);
    word->SetTrailingText(u"。"_qs);
    word->SetEndParagraph(true);
    // Tabs come first and the paragraph end last for each kind. The two romanized kinds turn the
    // Chinese full stop into an ASCII one, and kind 0 gives the main text, here the simplified
    // one. Pinyin with marks joins its syllables directly, while Jyutping puts a hyphen between
    // them.
    struct TCase {
        quint8 kind;
        QString text;
    } cases[] = {
        {ptSimplified, u"\t\t你好。\n"_qs},
        {ptTraditional, u"\t\t你好。\n"_qs},
        {ptMandarin, u"\t\tnǐhǎo.\n"_qs},
        {ptCantonese, u"\t\tnei5-hou2.\n"_qs},
        {0, u"\t\t你好。\n"_qs},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(word->GetPlainText(c.kind), c.text) << int(c.kind);

    // With the paragraph end and the tabs gone, the extra characters in the next result come from
    // the marks set here: the asterisk in front, then the no-break space and the vertical tab
    // after the full stop.
    word->SetEndParagraph(false);
    word->SetTabsBefore(0);
    word->SetNewLine(true);
    word->SetInvisibleStop(true);
    word->SetFootnoteSource(true);
    word->SetAutoCapital(true);
    word->SetLeadingText("(");
    EXPECT_EQ(word->GetPlainText(ptMandarin), u"*(Nǐhǎo.\u00A0\u000B"_qs);
    word->SetMandarinReading(QString());   // no reading: the main text
    // Only the reading is replaced by characters. The stop is still the ASCII one, because the
    // requested kind stays Mandarin.
    EXPECT_EQ(word->GetPlainText(ptMandarin), u"*(你好.\u00A0\u000B"_qs);
}

TEST_F(DocumentTest, GridRowTextJoinsTheReadingsWithoutATab)
{
    Doc().ChineseSub = 2;
    Doc().Romanization1 = rsPinyinDigits;
    Doc().Romanization2 = rsYaleDigits;
    TBWWord* word = AddWord(u"书"_qs, u"書"_qs, "shu1", "syu1");
    word->SetDefinition(2, "Buch");
    // The row has thirteen cells: main text, secondary text, both readings together in one cell,
    // and ten definitions. Definition 1 is empty, Buch is the second, and the eight tabs after it
    // open the empty cells 3 to 10.
    EXPECT_EQ(word->GetGridRowText(), u"书\t書\tshu1syu1\t\tBuch\t\t\t\t\t\t\t\t"_qs);
}

// A second argument of 0 means that no characters are output, so Chinese punctuation gets a
// Western form; with 1 the text passes unchanged. GetTrailingOutput makes the same choice from the
// document's OutputChars.
TEST_F(DocumentTest, PunctuationForOutputWithoutCharacters)
{
    EXPECT_EQ(ConvertPunctForOutput(u"《书》、。！"_qs, 0), u"«书»,.!"_qs);
    EXPECT_EQ(ConvertPunctForOutput(u"《书》、。！"_qs, 1), u"《书》、。！"_qs);
    TBWWord* word = AddWord("x");
    word->SetTrailingText(u"。"_qs);
    Doc().OutputChars = 0;
    EXPECT_EQ(word->GetTrailingOutput(), ".");
    Doc().OutputChars = 2;
    EXPECT_EQ(word->GetTrailingOutput(), u"。"_qs);
}

// The map has one digit for each character of the rendered reading, with 0 for a separator, so it
// must have the same length as that text. For ni3-hao3 this is 333, 0, 3333: the tone digit itself
// is coloured too. No scheme or no reading gives an empty map.
TEST_F(DocumentTest, ToneMapOfARenderedReading)
{
    TBWWord* word = AddWord(u"你好"_qs, u"你好"_qs, "ni3 hao3", "nei5 hou2");
    EXPECT_EQ(word->GetRomToneMap(rsPinyinMarks, true), "330333");   // nǐ #31 hǎo
    EXPECT_EQ(word->GetRomToneMap(rsPinyinMarks, false), "33333");
    EXPECT_EQ(word->GetRomToneMap(rsPinyinDigits, true), "33303333"); // ni3-hao3
    EXPECT_EQ(word->GetRomToneMap(rsYaleDigits, true), "555502222");  // nei5-hou2
    EXPECT_EQ(word->GetRomToneMap(rsNone, true), "");
    word->SetCantoneseReading(QString());
    EXPECT_EQ(word->GetRomToneMap(rsJyutping, true), "");
}

// The erhua 'r' takes the colour of the syllable it belongs to, in every
// scheme: diǎnr, nǎr, wánr.
TEST_F(DocumentTest, TheErhuaRTakesItsSyllablesTone)
{
    // The r is stored as a syllable of its own with tone 5, yet its place in the map shows the
    // tone before it. In yi1 dian3 r5 the two letters of yi get 1 and the five of dianr get 3. A
    // separator before the r still counts as 0.
    const struct {
        const char* Reading;
        TRomanizationScheme Scheme;
        bool Separators;
        const char* Map;
    } cases[] = {
        {"dian3 r5", rsPinyinMarks, false, "33333"},     // diǎnr
        {"dian3 r5", rsPinyinMarks, true, "333303"},     // diǎn #31 r
        {"dian3 r5", rsPinyinDigits, true, "3333033"},   // dian #31 r3
        {"na3 r5", rsPinyinMarks, false, "333"},
        {"wan2 r5", rsPinyinMarks, false, "2222"},
        {"yi1 dian3 r5", rsPinyinMarks, false, "1133333"},
    };
    for (const auto& c : cases) {
        TBWWord* word = AddWord(u"点儿"_qs, u"點兒"_qs, c.Reading, "dim2 ji4");
        EXPECT_EQ(word->GetRomToneMap(c.Scheme, c.Separators), c.Map) << c.Reading << " " << int(c.Scheme);
    }
}

// The flag picks Mandarin when true and Cantonese when false. Without readings the digits come
// from the entry followed by the second entry: zou3 and le5 give 35, zau2 and liu5 give 25.
TEST_F(DocumentTest, ToneDigitsFallBackToTheEntryAndItsSuffix)
{
    FillDictionary({{u"走"_qs, u"走"_qs, "zou3", "zau2", {Def("walk")}},
                    {u"了"_qs, u"了"_qs, "le5", "liu5", {Def("(particle)")}}});
    TBWWord* word = AddWord(u"走了"_qs, u"走了"_qs);
    EXPECT_EQ(word->GetToneDigits(true), "");
    word->SetEntryID(1);
    word->SetEntryID2(2);
    EXPECT_EQ(word->GetToneDigits(true), "35");
    EXPECT_EQ(word->GetToneDigits(false), "25");
    EXPECT_EQ(word->GetFirstToneDigit(true), u'3');
    // Now the word has its own reading and no main entry, so the 3 can only come from the reading.
    word->SetMandarinReading("zou3 le5");
    word->SetEntryID(-1);
    EXPECT_EQ(word->GetToneDigits(true), "35");
}

TEST_F(DocumentTest, BackspaceRemovesOneMarkInItsOrder)
{
    TBWWord* word = AddWord("x");
    word->SetPageBreak(true);
    word->SetEndParagraph(true);
    word->SetNewLine(true);
    word->SetTabsBefore(2);
    word->SetInvisibleStop(true);
    word->SetTrailingText(".!");
    // Writes the marks in the order Backspace removes them, so the zeros grow from the left. The
    // start is 11121.! and the two tabs go one at a time; the trailing text loses its last
    // character first.
    const auto state = [&] {
        const TBWWordData& d = word->Data;
        return QString("%1%2%3%4%5%6").arg(d.PageBreak).arg(d.EndParagraph).arg(d.NewLine).arg(d.TabsBefore)
            .arg(d.InvisibleStop).arg(d.TrailingText);
    };
    const QStringList steps = {"01121.!", "00121.!", "00021.!", "00011.!", "00001.!", "00000.!", "00000."};
    for (const QString& expected : steps) {
        // Cleared before each press, so that each removal has to set all of its marks again by
        // itself.
        ClearMarks();
        ASSERT_TRUE(word->CanBackspace());
        word->Backspace(false);
        EXPECT_EQ(state(), expected);
        EXPECT_TRUE(word->Changed && Doc().LayoutDirty && !Doc().Saved) << qPrintable(expected);
    }
    // With no page break left, the paragraph end is the next mark in the order, so only the
    // argument true can keep it.
    word->SetEndParagraph(true);
    word->Backspace(true);   // the last word keeps its paragraph end
    EXPECT_TRUE(word->Data.EndParagraph);
}

// One word is changed step by step, and each check depends on the marks set before it. A reference
// with a digit in its text counts as a number even when another character comes first, as in 第3;
// one without a digit is a name.
TEST_F(DocumentTest, Predicates)
{
    TBWWord* word = AddWord(u"第3"_qs);
    EXPECT_FALSE(word->IsReferenceNumber());
    word->SetIsReference(true);
    EXPECT_TRUE(word->IsReferenceNumber());
    EXPECT_FALSE(word->IsReferenceName());
    word->SetMainText(u"约翰"_qs);
    EXPECT_TRUE(word->IsReferenceName());
    EXPECT_TRUE(word->HasChineseText());

    word->SetMainText(u"三"_qs);
    // A numeral alone is not a label; it becomes one when the word also has a chapter.
    EXPECT_FALSE(word->IsNumberLabel());
    word->SetChapterID(3);
    EXPECT_TRUE(word->IsNumberLabel());

    word->SetKeepWithNext(true);
    EXPECT_TRUE(word->IsKeptWithNext());
    word->SetPageBreak(true);   // a page break inside a paragraph is a line break
    EXPECT_TRUE(word->HasLineBreak());
    EXPECT_FALSE(word->IsKeptWithNext());

    // The factor grows with the pause after the word: 0.286 for a plain word, 0.4 after a clause
    // mark and 0.6 after a stop. NoSpaceAfter overrides them all with 0, even while a question
    // mark and an invisible stop are set.
    EXPECT_FLOAT_EQ(word->GetSpaceFactor(), 0.286f);
    word->SetTrailingText(u"，"_qs);
    EXPECT_FLOAT_EQ(word->GetSpaceFactor(), 0.4f);
    EXPECT_TRUE(word->EndsClause());
    EXPECT_FALSE(word->EndsSentence());
    word->SetTrailingText(u"？"_qs);
    EXPECT_TRUE(word->EndsSentence());
    word->SetInvisibleStop(true);
    EXPECT_FLOAT_EQ(word->GetSpaceFactor(), 0.6f);
    word->SetNoSpaceAfter(true);
    EXPECT_FLOAT_EQ(word->GetSpaceFactor(), 0.0f);

    EXPECT_FALSE(word->IsMeasureWord());
    word->SetDefinition(4, "mw");
    EXPECT_TRUE(word->IsMeasureWord());
}

// Each mark a trailing text or a main text can hold, and what it ends.
TEST_F(DocumentTest, SentenceAndClauseMarks)
{
    // Sentence and Clause describe the mark as trailing text, Stop describes it as the main text.
    // The ASCII colon ends a sentence without being a stop, while the full-width colon ends only a
    // clause.
    struct Case {
        const char16_t* Mark;
        bool Sentence, Clause, Stop;
    };
    const Case cases[] = {
        {u"!", true, true, true},    {u":", true, true, false},   {u"?", true, true, true},
        {u"\u3002", true, true, true}, {u"\uFF01", true, true, true}, {u"\uFF1F", true, true, true},
        {u",", false, true, false},  {u";", false, true, false},  {u"\u3001", false, true, false},
        {u"\uFF0C", false, true, false}, {u"\uFF1A", false, true, false}, {u"\uFF1B", false, true, false},
        {u".", false, false, false}, {u")", false, false, false}, {u"\u300B", false, false, false},
    };
    for (const Case& c : cases) {
        const QString mark = QString::fromUtf16(c.Mark);
        TBWWord* word = AddWord(u"好"_qs);
        // The closing bracket in front shows that the last character of the trailing text decides.
        word->SetTrailingText(u"\u300D"_qs + mark);
        EXPECT_EQ(word->EndsSentence(), c.Sentence) << mark.toStdString();
        EXPECT_EQ(word->EndsClause(), c.Clause) << mark.toStdString();
        // The trailing text must be empty here, or it could set the factor instead of the main
        // text. A comma as main text gives the plain 0.286, not the 0.4 it gives as trailing text.
        word->SetTrailingText(QString());
        word->SetMainText(mark);
        EXPECT_FLOAT_EQ(word->GetSpaceFactor(), c.Stop ? 0.6f : 0.286f) << mark.toStdString();
    }
}

TEST_F(DocumentTest, AssignFormatAndSourceDivision)
{
    TBWWord* source = AddWord("a");
    source->SetItalic(true);
    source->SetFontSizeRatio(150);
    source->SetKeepWithNext(true);
    source->SetEndParagraph(true);   // so it is not kept with the next word
    source->Data.FontDef.Edit([](TBWFont& f) { f.Size = 20; });
    TBWWord* target = AddWord(u"书本"_qs);
    ClearMarks();
    target->AssignFormat(*source);
    EXPECT_TRUE(target->Data.Italic);
    EXPECT_EQ(target->Data.SizePercent, 150);
    EXPECT_FALSE(target->Data.KeepWithNext);
    EXPECT_EQ(target->Data.FontDef->Size, 20);
    EXPECT_TRUE(target->Changed);
    // AssignFormat marks the word as changed but leaves the document's Saved flag alone, unlike
    // the single setters.
    EXPECT_TRUE(Doc().Saved);

    // For this two-character text the map 2 turns the division on and 11 turns it off again, so
    // the update recomputes the flag in both directions.
    target->SetSourceMap("2");
    target->UpdateSourceDivision();
    EXPECT_TRUE(target->Data.SourceDivision);
    target->SetSourceMap("11");
    target->UpdateSourceDivision();
    EXPECT_FALSE(target->Data.SourceDivision);
}
