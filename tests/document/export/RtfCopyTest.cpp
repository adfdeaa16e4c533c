// Copying words as RTF and text: kinds, fragments and paragraphs, page
// setup, headers and footers, spacing, raises, and the failures.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/document/export/RtfCopyFixture.h"
#include "tests/foundation/rtf/RtfTestFonts.h"

TEST_F(RtfCopyTest, InvalidRangesAndKindsLeaveEverythingAlone)
{
    TwoParagraphs();
    LastCopiedText = u"before"_s;
    const int cases[][3] = {{-1, 0, 0}, {1, 0, 0}, {0, 4, 0}, {4, 4, 0}, {0, 1, 7}, {0, 1, -1}};
    for (const auto& c : cases) {
        EXPECT_FALSE(Doc().CopyToClipboard(c[0], c[1], c[2])) << c[0] << ".." << c[1] << " kind " << c[2];
        EXPECT_EQ(Clipboard.Board.Writes, 0);
        EXPECT_EQ(LastCopiedText, u"before"_s);
    }
    EXPECT_EQ(CountParagraphEnds(Doc(), 1, 0), 0);
    EXPECT_EQ(CountParagraphEnds(Doc(), 0, 9), 0);
}

TEST_F(RtfCopyTest, AFailingClipboardLeavesNoCopiedText)
{
    TwoParagraphs();
    ShowLines(1, 0);
    LastCopiedText = u"before"_s;
    Clipboard.Board.Fails = true;
    EXPECT_FALSE(Doc().CopyToClipboard(0, 1, 0));
    EXPECT_TRUE(LastCopiedText.isEmpty());
}

TEST_F(RtfCopyTest, CountParagraphEndsSkipsTheEndOfAParagraphBegunBefore)
{
    AddPlainWords(6, {1, 3, 5});
    const int cases[][3] = {{0, 5, 3}, {0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 3, 2}, {2, 3, 1},
                            {3, 5, 2}, {4, 5, 1}, {2, 2, 0}, {1, 2, 1}, {4, 4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CountParagraphEnds(Doc(), c[0], c[1]), c[2]) << c[0] << ".." << c[1];
    // A range that starts inside a paragraph and holds only its end.
    Doc().Words[3]->SetEndParagraph(false);
    EXPECT_EQ(CountParagraphEnds(Doc(), 3, 5), 0);
}

TEST_F(RtfCopyTest, KindsGiveTheirTextsAndSpaces)
{
    TwoParagraphs();
    ShowLines(1, 2);
    Doc().Romanization1 = rsPinyinDigits;
    struct TCase {
        int Kind;
        QString Text;
    } cases[] = {
        {1, u"你好世界。\n中文ABC\n"_s},
        {2, u"你好世界。\n中文ABC\n"_s},
        {3, u"你好 世界。\n中文 ABC\n"_s},
        {5, u"ni3-hao3 shi4-jie4.\nzhong1-wen2 ABC\n"_s},
    };
    for (const TCase& c : cases) {
        const TRtfReadDocument read = Copy(0, 3, c.Kind);
        EXPECT_EQ(LastCopiedText, c.Text) << c.Kind;
        for (const QString& instruction : read.FieldInstructions)
            EXPECT_FALSE(instruction.startsWith(u"EQ"_s)) << c.Kind;
    }
    // The RTF text: a space between every two words of a paragraph in the
    // segmented kind, also after punctuation; none at a paragraph start.
    EXPECT_EQ(Copy(0, 3, 1).Text, u"你好世界。\n中文ABC\n"_s);
    EXPECT_EQ(Copy(0, 3, 3).Text, u"你好 世界。\n中文 ABC\n"_s);
    EXPECT_EQ(Copy(0, 3, 5).Text, u"ni3-hao3 shi4-jie4.\nzhong1-wen2 ABC\n"_s);
}

TEST_F(RtfCopyTest, KindZeroOfOneCharacterLineIsThatScriptsCopy)
{
    TwoParagraphs();
    ShowLines(1, 0);
    Copy(0, 3, 0);
    EXPECT_EQ(LastCopiedText, u"你好世界。\n中文ABC\n"_s);
    Doc().SegmentChinOnlyText = true;
    Copy(0, 3, 0);
    EXPECT_EQ(LastCopiedText, u"你好 世界。\n中文 ABC\n"_s);
}

TEST_F(RtfCopyTest, KindZeroWritesAnnotatedWordsAsFields)
{
    GetOptions()->UseRubyFields = false;
    GetOptions()->TargetApplication = 0;
    TwoParagraphs();
    ShowLines(1, 2, 1);
    Doc().Words[0]->SetDefinition(1, u"hello (greeting), hi"_s);
    TBWFont chars, rom;
    Doc().GetWordChineseFont(0, true, chars);
    Doc().GetWordRomFont(0, rom);
    const int readingRaise = RoundHalfEven(chars.Size) - 1 + RaiseOf(chars) + RaiseOf(rom);

    // With a definition line each word is a table cell: the definition in
    // a paragraph of its own over the phonetic-guide field of characters
    // and reading.
    TRtfReadDocument read = Copy(0, 0, 0);
    ASSERT_EQ(read.FieldInstructions.size(), 1);
    EXPECT_TRUE(read.FieldInstructions[0].endsWith(u"\\o\\ac(\\s\\up %1(ni3-hao3),你好)"_s.arg(readingRaise)));
    EXPECT_EQ(read.Text, u"hello (greeting), hi\n"_s);
    for (const char* control : {"trowd", "intbl", "cell", "row"})
        EXPECT_TRUE(read.Controls.contains(QString::fromLatin1(control))) << control;
    EXPECT_EQ(LastCopiedText, u"你好"_s);

    // Without a definition line a stacked field, whose result, for readers
    // that draw no equations, is the phonetic-guide field.
    ShowLines(1, 2);
    read = Copy(0, 0, 0);
    ASSERT_EQ(read.FieldInstructions.size(), 2);
    EXPECT_EQ(read.FieldInstructions[0], u"EQ \\d\\fo0()\\o(你好,\\s\\up %1(ni3-hao3))"_s.arg(readingRaise));
    EXPECT_TRUE(read.FieldInstructions[1].endsWith(u"\\o\\ac(\\s\\up %1(ni3-hao3),你好)"_s.arg(readingRaise)));

    // The characters' raise is negated and the lines go below with
    // inverted lines.
    Doc().OutputInvertLines = true;
    read = Copy(0, 0, 0);
    ASSERT_EQ(read.FieldInstructions.size(), 2);
    EXPECT_EQ(read.FieldInstructions[0],
              u"EQ \\d\\fo0()\\o(你好,\\s\\up %1(ni3-hao3))"_s.arg(-RaiseOf(chars) - RoundHalfEven(rom.Size) + 1 -
                                                               RaiseOf(rom)));

    // The phonetic guide when the settings ask for ruby fields.
    Doc().OutputInvertLines = false;
    GetOptions()->UseRubyFields = true;
    read = Copy(0, 0, 0);
    ASSERT_EQ(read.FieldInstructions.size(), 1);
    EXPECT_TRUE(read.FieldInstructions[0].startsWith(u"EQ \\* jc0 \\* \"Font:"_s)) << read.FieldInstructions[0].toStdString();
    EXPECT_TRUE(read.FieldInstructions[0].endsWith(u"\\o\\ac(\\s\\up %1(ni3-hao3),你好)"_s.arg(readingRaise)));

    // A word without characters or reading is a plain run.
    read = Copy(3, 3, 0);
    EXPECT_TRUE(read.FieldInstructions.isEmpty());
    EXPECT_EQ(read.Text, u"ABC"_s);
}

// With a definition line the words are table cells, as many to a row as
// the paragraph's width holds; a line break and a paragraph's end close a
// row. Every reading is the widest line here: 8 characters of 10 pixels,
// 1400 twips with a tenth more and the gaps, three to the 220 points of
// the page's line.
TEST_F(RtfCopyTest, DefinitionLineCellsFillRowsToTheLineWidth)
{
    const TFixedWidthMeasurer measurer(10);
    for (int i = 0; i < 5; ++i)
        AddWord(u"你好"_s, u"你好"_s, u"ni3 hao3"_s)->SetDefinition(1, u"hi"_s);
    Doc().Words[4]->SetEndParagraph(true);
    ShowLines(1, 2, 1);
    SetPageGeometry(Doc().PageLayout, {.Width = 320, .Height = 400, .Left = 50, .Right = 50});
    const struct {
        const char* Name;
        int LineBreakAfter;
        int ParagraphEndAfter;
        QString Rows;   // cells per row
    } cases[] = {{"full rows", -1, -1, u"3 2"_s}, {"a line break", 0, -1, u"1 3 1"_s}, {"a paragraph end", -1, 1, u"2 3"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (int i = 0; i < 4; ++i) {
            Doc().Words[i]->SetNewLine(i == c.LineBreakAfter);
            Doc().Words[i]->SetEndParagraph(i == c.ParagraphEndAfter);
        }
        const TRtfReadDocument read = Copy(0, 4, 0);
        QStringList rows;
        int cells = 0;
        for (const QString& control : read.Controls) {
            if (control == u"cell"_s)
                ++cells;
            else if (control == u"row"_s)
                rows.append(QString::number(std::exchange(cells, 0)));
        }
        EXPECT_EQ(rows.join(u' '), c.Rows);
        EXPECT_TRUE(read.Controls.contains(u"cellx4200"_s));
        EXPECT_EQ(read.FieldInstructions.filter(QRegularExpression(u"^EQ .*你好\\)$"_s)).size(), 5);
    }

    // A definition wider than the settings' share of its word is cut, as
    // the page cuts it: here past twice the reading's 80 pixels.
    GetOptions()->TruncationRatio = 200;
    GetOptions()->TruncationThreshold = 75;
    const QString definition = u"structural particle: used after a verb, linking it to the phrase after it"_s;
    Doc().Words[0]->SetDefinition(1, definition);
    const QString first = Copy(0, 0, 0).Text.section(u'\n', 0, 0);
    EXPECT_EQ(first, u"structural.."_s);
}

TEST_F(RtfCopyTest, FragmentsHaveNoPageSetupAndNoParagraphMarks)
{
    TwoParagraphs();
    ShowLines(1, 0);
    for (const auto& range : {std::pair{0, 0}, std::pair{2, 3}}) {   // inside a paragraph; the document's end
        const TRtfReadDocument read = Copy(range.first, range.second, 1);
        for (const QString& control : read.Controls)
            EXPECT_TRUE(!control.startsWith(u"paper"_s) && !control.startsWith(u"par"_s)) << control.toStdString();
    }
}

TEST_F(RtfCopyTest, WholeParagraphsBringPageSetupAndTheirProperties)
{
    TwoParagraphs();
    ShowLines(1, 0);
    TBWPageLayout& page = Doc().PageLayout;
    SetPageGeometry(page, {.Width = 595, .Height = 842, .Top = 72, .Bottom = 54, .Left = 36, .Right = 36,
                           .Header = 20, .Footer = 10});
    Doc().EnsureParOverride(2);
    Doc().ParOverrides[Doc().Words[2]->Data.ParOverride].Alignment = 1;
    page.HeaderText = {};
    page.FooterText = {};

    const TRtfReadDocument read = Copy(0, 3, 1);
    EXPECT_TRUE(Body().startsWith("\\paperw11900\\paperh16840\\margl720\\margr720\\margt1440\\margb1080\\headery400"
                                  "\\footery200\\pard\\q"))
        << Body().constData();
    EXPECT_EQ(read.Controls.count(u"pard"_s), 2);
    EXPECT_EQ(read.Controls.count(u"par"_s), 2);   // before the second paragraph, and the closing one
    EXPECT_TRUE(Body().contains("\\par\\pard\\qc")) << Body().constData();
    EXPECT_TRUE(Body().endsWith("\\par}"));
    EXPECT_EQ(read.Text, u"你好世界。\n中文ABC\n"_s);
}

TEST_F(RtfCopyTest, ParagraphPropertiesOfAStyle)
{
    struct TCase {
        quint8 Alignment;
        float Left, Right, First, Above, Below;
        bool KeepNext, KeepLines, BreakBefore;
        QByteArray Expected;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, false, false, false, "\\par\\pard\\ql\\sbauto0\\sb0\\saauto0\\sa0 "},
        {1, 18, 0.4f, -9, 6, -1, false, false, false, "\\par\\pard\\qc\\li360\\fi-180\\sbauto0\\sb120\\saauto1 "},
        {2, 0, 12.5f, 0, -1, 3, true, true, true,
         "\\par\\pard\\qr\\ri250\\sbauto1\\saauto0\\sa60\\keepn\\keep\\pagebb "},
        {3, 0, 0, 0, 0, 0, false, false, false, "\\par\\pard\\qj\\sbauto0\\sb0\\saauto0\\sa0 "},
    };
    for (const TCase& c : cases) {
        TBWParStyle style;
        style.Alignment = c.Alignment;
        style.IndentLeft = c.Left;
        style.IndentRight = c.Right;
        style.IndentFirstLine = c.First;
        style.SpaceAbove = c.Above;
        style.SpaceBelow = c.Below;
        style.KeepWithNext = c.KeepNext;
        style.KeepLinesTogether = c.KeepLines;
        style.PageBreakBefore = c.BreakBefore;
        QByteArray rtf;
        WriteParStyleRtf(style, rtf);
        EXPECT_EQ(rtf, c.Expected);
    }
}

TEST_F(RtfCopyTest, TabsSpacesRaisesAndNotes)
{
    TwoParagraphs();
    ShowLines(1, 0);
    Doc().Words[1]->SetTabsBefore(3);
    Copy(0, 2, 3);
    EXPECT_EQ(LastCopiedText, u"你好\t\t\t世界。\n中文"_s);
    EXPECT_TRUE(Body().contains("}\\tab \\tab \\tab {")) << Body().constData();
    Doc().Words[1]->SetTabsBefore(0);

    // A plain word closes no raise.
    Copy(0, 1, 3);
    EXPECT_FALSE(Body().contains("\\super") || Body().contains("\\nosupersub")) << Body().constData();

    Doc().Words[0]->SetSuperscript(true);
    Doc().Words[1]->SetFootnoteSource(true);
    Doc().Words[2]->SetParanote(true);
    const TRtfReadDocument read = Copy(0, 3, 3);
    EXPECT_EQ(read.Controls.count(u"super"_s), 3);
    EXPECT_EQ(read.Controls.count(u"nosupersub"_s), 3);
    EXPECT_EQ(read.Text, u"你好 世界。*\n*中文 ABC\n"_s);
    const QByteArray body = Body();
    EXPECT_LT(body.indexOf("\\super "), body.indexOf("\\u20320?"));
    EXPECT_LT(body.indexOf("\\u22909?"), body.indexOf("\\nosupersub "));
}

TEST_F(RtfCopyTest, HeaderAndFooterGroupsWithPageFields)
{
    TwoParagraphs();
    ShowLines(1, 0);
    TBWPageLayout& page = Doc().PageLayout;
    page.PaperSize = 0;
    page.PaperWidth = 595;
    page.Portrait = true;
    page.MarginLeft = 36;
    page.MarginRight = 36;
    TBWFont font;
    font.Name = u"Arial"_s;
    font.Size = 9;
    font.Color = AutomaticColor;
    page.HeaderText = {};
    page.FooterText = {};
    page.HeaderText[pkOdd] = u"Left|{PageNum}|{PageCount}"_s;
    page.HeaderFont[pkOdd] = font;
    page.FooterText[pkOdd] = u"|{x} a\\b %| c|"_s;
    page.FooterFont[pkOdd] = font;

    TRtfReadDocument read = Copy(0, 1, 1);
    EXPECT_EQ(read.Parts.value(u"header"_s), u"Left\t1\t1\n"_s);
    EXPECT_EQ(read.Parts.value(u"footer"_s), u"{x} a\\b | c\n"_s);
    EXPECT_EQ(read.FieldInstructions, (QStringList{u"PAGE "_s, u"NUMPAGES "_s}));   // none in the footer
    EXPECT_TRUE(Rtf.contains("{\\header\\pard\\plain\\tqc\\tx5230\\tqr\\tx10460\\ql {")) << Rtf.constData();
    EXPECT_TRUE(Rtf.contains("}\\tab {")) << Rtf.constData();
    EXPECT_TRUE(Rtf.contains("{\\footer\\pard\\plain\\tqc\\tx5230\\tqr\\tx10460\\qc {")) << Rtf.constData();

    // First page and facing pages: their own destinations, no second page.
    page.HeadFootDiffFirst = true;
    page.HeadFootDiffOddEven = true;
    page.HeadFootDiffSecond = true;
    page.HeaderText[pkFirst] = u"First"_s;
    page.HeaderText[pkSecond] = u"Second"_s;
    page.HeaderText[pkEven] = u"||Even"_s;
    page.FooterText = {};
    read = Copy(0, 1, 1);
    EXPECT_EQ(read.Parts.keys(), (QStringList{u"headerf"_s, u"headerl"_s, u"headerr"_s}));
    EXPECT_EQ(read.Parts.value(u"headerf"_s), u"First\n"_s);
    EXPECT_EQ(read.Parts.value(u"headerl"_s), u"Even\n"_s);
    EXPECT_TRUE(read.Controls.contains(u"titlepg"_s) && read.Controls.contains(u"facingp"_s));
    EXPECT_TRUE(Rtf.contains("\\qr {")) << Rtf.constData();
}

TEST_F(RtfCopyTest, ColoursOfTheCopy)
{
    TwoParagraphs();
    ShowLines(1, 0);
    Doc().OutputMonoColor = 0x0000FF;
    Doc().PageLayout.FooterText = {};   // header and footer fonts keep their colours
    TRtfReadDocument read = Copy(0, 1, 1);
    EXPECT_EQ(read.Colors, QList<quint32>{0x0000FF});

    // Tone colours of the characters: each character in its tone's colour.
    Doc().OutputMonoColor = ColorUnset;
    Doc().OutputToneColorsChin = true;
    read = Copy(0, 0, 1);
    const TToneColors tones = Doc().GetActiveToneColors();
    EXPECT_TRUE(read.Colors.contains(tones[3])) << Body().constData();
    EXPECT_EQ(Body().count("{\\cf"), 2);
    EXPECT_EQ(read.Text, u"你好"_s);
}

TEST_F(RtfCopyTest, EveryScriptAndReadingKindGivesTheSameTextInRtfAndPlain)
{
    TwoParagraphs();
    ShowLines(1, rsPinyinDigits);
    Doc().Romanization1 = rsPinyinDigits;
    Doc().Romanization2 = rsJyutping;
    Doc().Words[0]->SetNewLine(true);
    const QString readings[] = {QString(), u"你好"_s, u"你好"_s, u"你好"_s, u"你好"_s, u"ni3"_s, u"nei5"_s};
    for (int kind = 1; kind <= 6; ++kind) {
        const TRtfReadDocument read = Copy(0, 3, kind);
        EXPECT_TRUE(LastCopiedText.startsWith(readings[kind])) << kind << ": " << LastCopiedText.toStdString();
        // Line and paragraph breaks are written differently, the text alike.
        QString plain = LastCopiedText;
        plain.replace(u"\r\n"_s, u"\n"_s).replace(QChar(0x0B), u'\n');
        EXPECT_EQ(read.Text, plain) << kind;
    }
}

TEST_F(RtfCopyTest, TheCopyFillsTheInternalClipboardSoAPasteReusesItsWords)
{
    TwoParagraphs();
    ShowLines(1, 1);
    Copy(0, 1, 0);
    ASSERT_EQ(GetClipboardDocument()->Words.Count(), 2);
    EXPECT_EQ(GetClipboardDocument()->Words[1]->Data.Simplified, u"世界"_s);
    // The clipboard still holds the copied text: the words themselves come
    // back, not a new import of the text.
    ASSERT_TRUE(Doc().PasteFromClipboard(4, 0, false));
    ASSERT_EQ(Doc().Words.Count(), 6);
    EXPECT_EQ(Doc().Words[5]->Data.MandarinReading, u"shi4 jie4"_s);
}

// Imported web and e-mail addresses come out of every copy kind as they
// were written: whole, without blanks, without a capital at a sentence start.
TEST_F(RtfCopyTest, AddressesAreCopiedAsWritten)
{
    Doc().ImportText(u"https://github.com/abc/def 见：www.debian.org。abc@example.com"_s, wdIgnoreAuto);
    Doc().Paginate(-1, false, 1);   // laid out as the editor lays it out
    // What the page shows of each word.
    QStringList shown;
    for (int i = 0; i < Doc().Words.Count(); ++i) {
        QString text;
        Doc().GetWordOutputChinese(i, text);
        shown.append(text);
    }
    EXPECT_EQ(shown, QStringList({u"https://github.com/abc/def"_s, u"见"_s, u"www.debian.org"_s, u"abc@example.com"_s}));
    for (const int kind : {1, 3, 5}) {
        const TRtfReadDocument read = Copy(0, Doc().Words.Count() - 1, kind);
        for (const QString& address : {u"https://github.com/abc/def"_s, u"www.debian.org"_s, u"abc@example.com"_s}) {
            EXPECT_TRUE(LastCopiedText.contains(address)) << kind << ": " << LastCopiedText.toStdString();
            EXPECT_TRUE(read.Text.contains(address)) << kind << ": " << read.Text.toStdString();
        }
    }
}
