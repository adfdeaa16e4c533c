// Auto-format by paragraph shape, numbered note paragraphs, paragraph
// number bookmarks and the note marks of footnote paragraphs.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/fonts/ParagraphTypes.h"
#include "tests/document/DocumentFixture.h"

namespace {

// A paragraph's shape: its first word's texts and superscript, and its
// length in words (the others are plain).
struct TPar {
    QString lead;
    QString main = u"字"_qs;
    QString trail;
    int words = 3;
    bool superscript = false;
};

// Length counts words, not characters, so Words(2) stands for a short paragraph and Words(12) for
// one long enough to be body text.
TPar Words(int n) { return TPar{{}, u"字"_qs, {}, n}; }
// The full stop goes into the trailing text, so "1." is a word "1" followed by "."; Superscript
// builds the same number without the stop, which makes it a verse number instead of a note number.
TPar Numbered(const QString& number, int n = 3) { return TPar{{}, number, ".", n}; }
TPar Led(const QString& lead, int n = 3) { return TPar{lead, u"字"_qs, {}, n}; }
TPar Superscript(const QString& number, int n = 3) { return TPar{{}, number, {}, n, true}; }
const QString Bullet = QStringLiteral(u"\u2022");

class AutoFormatTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        Doc().ChineseMain = 1;
    }

    // Paragraphs are appended, so the first word of each has the summed length of those before it
    // as its index. With lengths 2, 2, 12 and 3, the fourth paragraph starts at word 16 and ends
    // at word 18; the literal indexes in the tests come from this sum.
    void Build(std::initializer_list<TPar> pars)
    {
        for (const TPar& par : pars) {
            TBWWord* first = AddWord(par.main);
            first->SetLeadingText(par.lead);
            first->SetTrailingText(par.trail);
            first->SetSuperscript(par.superscript);
            // Starting from the first word lets a one-word paragraph work: the loop does not run
            // and the end mark lands on that same word.
            TBWWord* last = first;
            for (int i = 1; i < par.words; ++i)
                last = AddWord(u"字"_qs);
            last->SetEndParagraph(true);
        }
    }

    // Per paragraph: the named style, "+o" and the set borders (TBLR) of
    // an override, and b / i for a bold or italic first word.
    QString Describe()
    {
        TBWDocument& doc = Doc();
        TBWParKeyWords keys;
        // Each key is the index of a paragraph's last word, so the first word has to be derived
        // from the key before it.
        doc.GetParKeyWords(0, doc.Words.Count() - 1, keys);
        QStringList parts;
        int start = 0;
        for (int end : keys) {
            const TBWWord& first = *doc.Words.GetItem(start);
            const TBWWord& last = *doc.Words.GetItem(end);
            // The style is read from the last word, bold and italic from the first. The name is
            // that of the underlying style even when an override governs the paragraph, so a
            // paragraph type changed in the override does not show here.
            QString text = doc.ParStyles[last.GetParStyleIndex()].StyleName;
            // Record 0 is a valid override; a negative index means there is none.
            if (last.Data.ParOverride >= 0) {
                const TBWParStyle& own = doc.ParOverrides[last.Data.ParOverride];
                text += " +o ";
                const qint32 widths[] = {own.BorderWidthTop, own.BorderWidthBottom, own.BorderWidthLeft,
                                         own.BorderWidthRight};
                // The letters follow the order of the widths array: left and right borders alone
                // give "LR", and a box closed below gives "BLR".
                for (int side = 0; side < 4; ++side)
                    if (widths[side] > 0)
                        text += QChar(u"TBLR"[side]);
            }
            if (first.Data.Bold)
                text += " b";
            if (first.Data.Italic)
                text += " i";
            // An override without borders leaves a space after "+o", which is cut off here so that
            // the result reads "Normal +o".
            parts.append(text.trimmed());
            start = end + 1;
        }
        return parts.join(" | ");
    }
};

} // namespace

TEST_F(AutoFormatTest, ParagraphShapes)
{
    struct TCase {
        const char* what;
        // The build step is stored as a function because it must run after the loop has reset the
        // document, not while the table is being set up.
        std::function<void()> build;
        QString expected;
    } cases[] = {
        {"title, subtitle, subheading of 11 words before body text, body of 12",
         [this] { Build({Words(2), Words(2), Words(11), Words(12), Words(12)}); },
         "Heading 1 b | Subheading 1 i | Subheading 1 b | Normal | Normal"},
        {"a short paragraph before a long one of 12 words; short paragraphs at the end are body",
         [this] { Build({Words(2), Words(2), Words(12), Words(3), Words(3)}); },
         "Heading 1 b | Subheading 1 i | Normal | Normal | Normal"},
        {"chapter document: chapter number with a bottom border, then the title",
         [this] {
             // Build fills the words after the first with plain text, so words 1 and 2 are
             // replaced afterwards to make the first paragraph read 第3章.
             Build({TPar{{}, u"第"_qs, {}, 3}, Words(2), Words(12), Words(12), Words(12)});
             Doc().Words.GetItem(1)->SetMainText("3");
             Doc().Words.GetItem(2)->SetMainText(u"章"_qs);
         },
         "Subheading 1 +o B b | Heading 1 b | Normal | Normal | Normal"},
        {"numbered paragraphs: one alone is a paragraph note, three in a row a boxed list",
         [this] {
             // The first "1." stands between two long paragraphs and becomes a note. The later 1,
             // 2, 3 follow each other directly and become a list: each item gets left and right
             // borders, and the last one also the bottom border.
             Build({Words(2), Words(2), Words(12), Numbered("1"), Words(12), Numbered("1"), Numbered("2"),
                      Numbered("3"), Words(12)});
         },
         "Heading 1 b | Subheading 1 i | Normal | Paranote 1 | Normal | Normal +o LR | Normal +o LR | Normal +o BLR | "
         "Normal"},
        {"a list at the very end closes with the last paragraph",
         [this] { Build({Words(2), Words(2), Words(12), Numbered("1"), Numbered("2")}); },
         "Heading 1 b | Subheading 1 i | Normal | Normal +o LR | Normal +o BLR"},
        {"a short line before a bullet list, no body text before it: bold list heading",
         [this] { Build({Words(2), Words(2), Words(2), Led(Bullet), Led(Bullet), Words(12)}); },
         "Heading 1 b | Subheading 1 i | Normal +o TLR b | Normal +o LR | Normal +o BLR | Normal"},
        {"a list heading after body text takes the subheading style",
         [this] { Build({Words(2), Words(2), Words(12), Words(2), Led(Bullet), Words(12)}); },
         "Heading 1 b | Subheading 1 i | Normal | Subheading 1 +o TLR b | Normal +o BLR | Normal"},
        {"footnote after body text; superscript and after-note numbers start body text",
         [this] {
             // The paragraph with the superscript 3 has just three words and still counts as body
             // text because of its number. The last one has a 5 without a full stop, so it is not
             // another note after "4.".
             Build({Words(2), Words(2), Superscript("1", 12), Led("*"), Superscript("3"), Words(12), Numbered("4"),
                      TPar{{}, "5", {}, 2}});
         },
         "Heading 1 b | Subheading 1 i | Normal | Footnote 1 | Normal | Normal | Paranote 1 | Normal"},
        // Long paragraphs become body text only after the footnote pass: a
        // footnote follows a paragraph of verses, a footnote or a list.
        {"a star paragraph after a heading or an unjudged paragraph is no footnote",
         [this] { Build({Words(2), Words(2), Led("*"), Words(12), Led("*"), Words(12)}); },
         "Heading 1 b | Subheading 1 i | Subheading 1 b | Normal | Subheading 1 b | Normal"},
    };
    for (const TCase& c : cases) {
        // Build only appends, so without the reset the words of the previous case would come first
        // and shift every paragraph.
        Doc().ResetToNew();
        Doc().ChineseMain = 1;
        c.build();
        Doc().AutoFormat(0);
        EXPECT_EQ(Describe(), c.expected) << c.what;
    }
}

// Four paragraphs are too few for AutoFormat to act, even though the shapes would otherwise give a
// heading and a subheading. The other tests that expect changes build at least five.
TEST_F(AutoFormatTest, FourParagraphsAreLeftAlone)
{
    Build({Words(2), Words(2), Words(12), Led("*")});
    // Clearing the marks after building gives the check of Saved its meaning: it must still be
    // true after AutoFormat.
    ClearMarks();
    Doc().AutoFormat(0);
    EXPECT_EQ(Describe(), "Normal | Normal | Normal | Normal");
    EXPECT_TRUE(Doc().Saved);
    // Word 16 opens the fourth paragraph (2 + 2 + 12 words before it), and its star must not be
    // consumed.
    EXPECT_EQ(Doc().Words.GetItem(16)->Data.LeadingText, "*");
}

TEST_F(AutoFormatTest, StarsBecomeFootnoteMarks)
{
    Build({Words(2), Words(2), Superscript("1", 12), Led("*"), Words(12)});
    TBWDocument& doc = Doc();
    // Words 6 and 7 lie inside the body paragraph, which spans words 4 to 15. The first has its
    // star at the end of the trailing text, the second has a bracket after the star.
    TBWWord* source = doc.Words.GetItem(6);
    source->SetTrailingText(",*");
    TBWWord* inner = doc.Words.GetItem(7);
    inner->SetTrailingText("*)");
    doc.AutoFormat(0);
    EXPECT_TRUE(source->Data.FootnoteSource);
    // A star that ends the trailing text is taken out and the comma before it stays. In "*)" the
    // star is not last, so the text is kept whole, yet the word is still marked as a footnote
    // source.
    EXPECT_EQ(source->Data.TrailingText, ",");
    EXPECT_TRUE(inner->Data.FootnoteSource);
    EXPECT_EQ(inner->Data.TrailingText, "*)");
    EXPECT_EQ(doc.Words.GetItem(16)->Data.LeadingText, "");   // the footnote paragraph's star
    EXPECT_FALSE(doc.Words.GetItem(16)->Data.FootnoteSource);
}

TEST_F(AutoFormatTest, BoxesWidenTheIndents)
{
    Build({Words(2), Words(2), Words(12), Led(Bullet), Led(Bullet), Words(12)});
    TBWDocument& doc = Doc();
    doc.ParStyles[0].IndentLeft = 10;
    doc.ParStyles[0].IndentFirstLine = 20;
    doc.AutoFormat(0);
    // Word 18 ends the first bullet paragraph (words 16 to 18), so this pointer leads to the
    // override that holds its box.
    const TBWParStyle& item = *doc.GetWordParStylePtr(18);
    // The box adds 8 to the left indent, 10 + 8 = 18, and sets the first line indent of 20 to 0.
    EXPECT_EQ(item.IndentLeft, 18.0f);
    EXPECT_EQ(item.IndentRight, 8.0f);
    EXPECT_EQ(item.IndentFirstLine, 0.0f);
    // The widened indents belong to the override; the shared style must keep its 10, or every
    // other paragraph in it would move as well.
    EXPECT_EQ(doc.ParStyles[0].IndentLeft, 10.0f);
}

TEST_F(AutoFormatTest, MissingStylesSkipOnlyTheirEffect)
{
    Build({Words(2), Words(2), Words(2), Led(Bullet), Words(12), Numbered("1"), Superscript("2", 12), Led("*"),
           Words(12)});
    TBWDocument& doc = Doc();
    // Only "Normal" is left: no heading, subheading, note or footnote style.
    while (doc.GetParStyleCount() > 1)
        doc.DeleteParStyle(1);
    // Direct formatting does not depend on the styles: the second paragraph still turns italic,
    // the list heading bold, and the list gets its borders. The single bullet is both first and
    // last item, hence "BLR".
    doc.AutoFormat(0);
    EXPECT_EQ(Describe(), "Normal | Normal i | Normal +o TLR b | Normal +o BLR | Normal | Normal | Normal | Normal | Normal");
    EXPECT_EQ(doc.Words.GetItem(36)->Data.LeadingText, "");   // the footnote's star goes all the same
}

TEST_F(AutoFormatTest, ParagraphsWithOverridesKeepThem)
{
    Build({Words(2), Words(2), Words(3), Words(12), Numbered("1"), Superscript("1", 12), Led("*"), Words(12)});
    TBWDocument& doc = Doc();
    // These are the last words of paragraphs 3, 5, 7 and 8, counted from lengths 2, 2, 3, 12, 3,
    // 12, 3, 12.
    for (int end : {6, 21, 36, 48})   // subheading, note, footnote paragraphs and a body paragraph
        doc.EnsureParOverride(end);
    // The first override made is record 0, which makes paragraph 3 the check that index 0 is
    // treated as an override and not as none.
    ASSERT_EQ(doc.GetWordParStylePtr(6), &doc.ParOverrides[0]);
    doc.AutoFormat(0);
    // The short paragraph with record 0 keeps its style; the numbered and
    // the starred paragraphs turn their own records into notes.
    EXPECT_EQ(Describe(), "Heading 1 b | Subheading 1 i | Normal +o | Normal | Normal +o | Normal | Normal +o | Normal +o");
    // Describe cannot tell these notes from body text, as both read "Normal +o", so the types are
    // checked in the records themselves.
    EXPECT_EQ(doc.GetWordParStylePtr(21)->ParagraphType, ptParagraphNote);
    EXPECT_EQ(doc.GetWordParStylePtr(36)->ParagraphType, ptFootnote);
    EXPECT_EQ(doc.Words.GetItem(34)->Data.LeadingText, "");
    // The type was changed in the overrides alone; a change to the shared style would have turned
    // the body paragraphs into notes too.
    EXPECT_EQ(doc.ParStyles[0].ParagraphType, ptMainText);
}

TEST(LeadingParagraphNumber, Table)
{
    // A result of -1 means no number. At most two digits count: "12a" gives 12, but "123" gives -1
    // and is not cut down to 12.
    struct TCase {
        QString text;
        int number;
    } cases[] = {
        {"", -1},      {"3", 3},       {"12", 12}, {"3.", -1},   {"a", -1},  {"$1", -1}, {"123", -1},
        {"007x", -1}, {"12a", 12},    {"3ab", 3}, {"12.5", 12}, {"abc", -1}, {u"3问题"_qs, 3},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LeadingParagraphNumber(c.text), c.number) << c.text.toStdString();
}

TEST_F(AutoFormatTest, NumberedNoteParagraphsBeforeTheirBodyParagraph)
{
    // Index of "Paranote 1" in a new document's styles; index 6, used further down, is "Footnote
    // 1".
    const int paranote = 5;
    // 3. → ³ accepted; 2. → ² not above 3; 5. → ⁶ mismatch; 7. → ⁷ accepted.
    Build({Numbered("3"), Superscript("3"), Numbered("2"), Superscript("2"), Numbered("5"), Superscript("6"),
           Numbered("7"), Superscript("7")});
    TBWDocument& doc = Doc();
    doc.MarkNumberedNoteParagraphs(0, doc.Words.Count() - 1, paranote);
    // A numbered paragraph is accepted if the next paragraph opens with the same number in
    // superscript and the number is above the last accepted one. So 2 fails after 3, while 7
    // passes, the rejected 5 having no effect.
    EXPECT_EQ(Describe(), "Paranote 1 | Normal | Normal | Normal | Normal | Normal | Paranote 1 | Normal");
    // Words 0 and 18 are the first words of the two accepted paragraphs, 3 and 7; the rejected
    // numbers stay ordinary words.
    for (int i = 0; i < doc.Words.Count(); ++i)
        EXPECT_EQ(doc.Words.GetItem(i)->Data.IsSymbol, i == 0 || i == 18) << i;
}

TEST_F(AutoFormatTest, NoteOneNeedsNoNumberedBodyParagraph)
{
    Build({Numbered("1"), Words(3), Numbered("2"), Words(3), Numbered("3")});
    TBWDocument& doc = Doc();
    doc.MarkNumberedNoteParagraphs(0, doc.Words.Count() - 1, 6);
    // The last candidate has no paragraph after it.
    EXPECT_EQ(Describe(), "Footnote 1 | Normal | Normal | Normal | Normal");
    doc.MarkNumberedNoteParagraphs(3, 2, 5);   // an empty range does nothing
    // The last word has index 14, so this range ends past the document. Nothing is restyled: the
    // first paragraph keeps "Footnote 1" although style 5 is passed.
    doc.MarkNumberedNoteParagraphs(0, 15, 5);
    EXPECT_EQ(Describe(), "Footnote 1 | Normal | Normal | Normal | Normal");
}

TEST_F(AutoFormatTest, AutoNumberParagraphsTwiceGivesTheSameBookmarks)
{
    TBWDocument& doc = Doc();
    // Six paragraphs of one word each, so word and paragraph indexes agree. The first three are
    // superscript, and of these "x" is no number.
    Build({Superscript("12", 1), Superscript("x", 1), Superscript("5", 1), Words(1), Words(1), Words(1)});
    doc.Words.GetItem(2)->Range.Edit().BookmarkName = "Keep";
    doc.Words.GetItem(3)->Range.Edit().BookmarkName = "PARAGRAPHS 3";
    doc.Words.GetItem(3)->Range.Edit().LinkTarget = "elsewhere";
    doc.Words.GetItem(4)->Range.Edit().BookmarkName = "Paragraph x";
    doc.Words.GetItem(5)->Range.Edit().BookmarkName = "Paragraph 9";

    // An "@" after the name marks a bookmark that is also in the outline.
    const auto bookmarks = [&doc] {
        QStringList names;
        for (const TBWWord* word : doc.Words)
            names.append(word->Range->BookmarkName + (word->Range->InOutline ? "@" : ""));
        return names;
    };
    doc.AutoNumberParagraphs(false);
    // Without clearing, existing bookmarks stay as they are: word 2 has the number 5 but keeps its
    // own name, and just word 0 gets a new one.
    EXPECT_EQ(bookmarks(), (QStringList{"Paragraph 12@", "", "Keep", "PARAGRAPHS 3", "Paragraph x", "Paragraph 9"}));
    EXPECT_FALSE(doc.Saved);

    // Clearing removes names made of the word and a number, whatever the case and even with a
    // plural s. "Keep" and "Paragraph x" do not fit that form and survive; "Paragraph 12" is
    // removed and made again, so a second run changes nothing.
    const QStringList cleared = {"Paragraph 12@", "", "Keep", "", "Paragraph x", ""};
    for (int run = 0; run < 2; ++run) {
        doc.AutoNumberParagraphs(true);
        EXPECT_EQ(bookmarks(), cleared) << run;
    }
    EXPECT_EQ(doc.Words.GetItem(3)->Range->LinkTarget, "");   // the whole record goes
}

TEST_F(AutoFormatTest, FootnoteParagraphsGetTheirNoteMark)
{
    Build({Words(2), Words(3), Words(2), Words(2)});
    TBWDocument& doc = Doc();
    // Paragraphs start at words 0, 2, 5 and 7. The second becomes a footnote through its style and
    // the fourth through the type in its own override, so both ways are covered.
    doc.ApplyParStyle(2, 2, 6, -1, false);   // "Footnote 1"
    doc.EnsureParOverride(7);
    doc.GetWordParStylePtr(7)->ParagraphType = ptFootnote;
    doc.Words.GetItem(0)->SetParanote(true);   // stale
    ClearMarks();
    doc.MarkParanotes();
    // The mark belongs on the first word of each footnote paragraph, and the one set by hand on
    // word 0 has to disappear.
    for (int i = 0; i < doc.Words.Count(); ++i)
        EXPECT_EQ(doc.Words.GetItem(i)->Paranote, i == 2 || i == 7) << i;
    EXPECT_TRUE(doc.Words.GetItem(2)->Changed);
    EXPECT_TRUE(doc.Saved);   // worked out for the layout, not stored
}
