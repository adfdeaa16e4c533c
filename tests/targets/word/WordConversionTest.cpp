// Converting an in-process Word document in place, through the Word
// target's ConvertSelection, over the conversion tests' small dictionary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "foundation/settings/Options.h"
#include "platform/desktop/MessageBox.h"
#include "targets/word/UnavailableWordApp.h"
#include "targets/word/Word2000App.h"
#include "tests/foundation/rtf/RtfTestFonts.h"
#include "tests/support/CapturingClipboard.h"
#include "tests/support/ScriptedMessageBox.h"
#include "tests/support/word/InProcessWordApp.h"
#include "tests/targets/ConversionFixture.h"

using namespace Qt::Literals::StringLiterals;

class WordConversionTest : public ConversionTest {
protected:
    void SetUp() override
    {
        ConversionTest::SetUp();
        SetWordAppFactory([this] {
            auto app = std::make_unique<TInProcessWordApp>();
            Word = app.get();
            return app;
        });
        SetWordSleep([](int) {});
        Target = std::make_unique<TWord2000App>();
        Doc = Word->NewDocument(u"Doc1"_s);
        TBWOptions& options = *GetOptions();
        m_saved = {options.KeepDocFormat, options.ReplaceFullWidthChars, options.TrimDefinitions,
                   options.UseOptionsFontNames, options.CorrectVariants, options.YiBuTones, options.CharacterSet};
        options.KeepDocFormat = false;
        options.ReplaceFullWidthChars = false;
        options.TrimDefinitions = false;
        options.UseOptionsFontNames = false;
        options.CorrectVariants = false;
        options.YiBuTones = 0;
        ProgressCancelled = false;
    }
    void TearDown() override
    {
        TBWOptions& options = *GetOptions();
        options.KeepDocFormat = m_saved.KeepDocFormat;
        options.ReplaceFullWidthChars = m_saved.ReplaceFullWidthChars;
        options.TrimDefinitions = m_saved.TrimDefinitions;
        options.UseOptionsFontNames = m_saved.UseOptionsFontNames;
        options.CorrectVariants = m_saved.CorrectVariants;
        options.YiBuTones = m_saved.YiBuTones;
        options.CharacterSet = m_saved.CharacterSet;
        Target.reset();
        SetWordAppFactory({});
        SetWordSleep({});
        ProgressCancelled = false;
        ConversionTest::TearDown();
    }

    static TBWDocFormat Segmented(TBWDocFormat format)
    {
        format.Segmented = 1;
        return format;
    }
    // Converts the whole document; the message boxes shown, "caption: text".
    QStringList ConvertAll(const TBWDocFormat& source, const TBWDocFormat& target, QList<int> answers = {idOk})
    {
        TScopedMessageBoxScript boxes(answers);
        Target->ConvertSelection(source, target, u"Doc1"_s, true, false, 0, true);
        return Shown(boxes);
    }
    static QStringList Shown(TScopedMessageBoxScript& boxes)
    {
        QStringList shown;
        for (const auto& box : boxes.Script().Shown())
            shown.append(box.Caption + u": "_s + box.Text);
        return shown;
    }

    // Text typed into an empty cell of the document's first table.
    void FillCell(int row, int column, const QString& text)
    {
        const int at = Doc->Story->Tables[0].Cells[row][column]->Start;
        Doc->Story->Insert(at, text, Doc->Story->FormatAt(at));
    }
    // The font of the first c in the document.
    TWordRangeFont FontOf(QChar c) const
    {
        const qsizetype at = Doc->Story->Text.indexOf(c);
        return at < 0 ? TWordRangeFont() : Doc->Story->Formats[at].Font;
    }

    TScopedCapturingClipboard Board;
    TInProcessWordApp* Word = nullptr;
    std::unique_ptr<TWord2000App> Target;
    std::shared_ptr<TInProcessDocument> Doc;

private:
    struct {
        bool KeepDocFormat, ReplaceFullWidthChars, TrimDefinitions, UseOptionsFontNames, CorrectVariants;
        quint8 YiBuTones;
        TCharacterSet CharacterSet;
    } m_saved{};
};

const QString Completed = u"Conversion Completed: Conversion has been completed"_s;

TEST_F(WordConversionTest, PlainTextIntoSegmentedTextAndReadings)
{
    struct Case {
        QString Content;
        TBWDocFormat Target;
        QString Expected;
    };
    const Case cases[] = {
        // Spaces between words and after Latin letters, none before a
        // full-width comma.
        {u"abc我们，朋友们\n"_s, Segmented(Format(1)), u"abc 我们， 朋友 们\n"_s},
        {u"我们朋友\n老人\n"_s, Format(2), u"我們朋友\n老人\n"_s},
        // Readings: the full stop and a capital after it.
        {u"我们朋友。老人\n"_s, Segmented(Format(0, rsPinyinDigits)), u"Wo3-men5 peng2-you5. Lao3 ren2\n"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Content.toStdString());
        Doc->SetContent(c.Content);
        EXPECT_EQ(ConvertAll(Format(1), c.Target), QStringList{Completed});
        EXPECT_EQ(Doc->Dump().toStdString(), (c.Expected).toStdString());
    }
    EXPECT_TRUE(Word->ScreenUpdatingOn);
    EXPECT_EQ(Word->DisplayAlerts, wdAlertsAll);
}

TEST_F(WordConversionTest, LongRunsAreCutWithoutTypingIntoTheDocument)
{
    // 250 characters go in runs of 100, 100 and 50: the last character is
    // converted, a segmented target has a space at each cut like at any
    // word end, and an unsegmented one none.
    Doc->SetContent(QString(250, u'们') + u"\n"_s);
    EXPECT_EQ(ConvertAll(Format(1), Segmented(Format(1))), QStringList{Completed});
    EXPECT_EQ(Doc->Dump().toStdString(), (QStringList(250, u"们"_s).join(u' ') + u"\n"_s).toStdString());

    Doc->SetContent(QString(250, u'们') + u"\n"_s);
    EXPECT_EQ(ConvertAll(Format(1), Format(2)), QStringList{Completed});
    EXPECT_EQ(Doc->Dump().toStdString(), (QString(250, u'們') + u"\n"_s).toStdString());
}

TEST_F(WordConversionTest, AnnotatedWordsIntoAnotherScript)
{
    Doc->SetContent(u"\n"_s);
    Doc->Select(0, 0);
    Target->InsertAnnotatedWord(true, true, false, u"我们"_s, u"wo3 men5"_s, QString(), TBWFont(), TBWFont(),
                                TBWFont(), false, false);
    ASSERT_EQ(Doc->Story->FieldsIn(0, Doc->Story->Length()).size(), 1);
    EXPECT_EQ(ConvertAll(Format(1, rsPinyinDigits), Format(2, rsPinyinDigits)), QStringList{Completed});
    const QString dump = Doc->Dump();
    EXPECT_TRUE(dump.contains(u"我們"_s)) << dump.toStdString();
    EXPECT_TRUE(dump.contains(u"wo3 men5"_s)) << dump.toStdString();
    EXPECT_FALSE(dump.contains(u"我们"_s)) << dump.toStdString();
}

TEST_F(WordConversionTest, RefusalsLeaveTheDocumentAlone)
{
    // A field that is no annotated word is unlinked from plain text; an
    // annotated word refuses, as does an annotated source without fields.
    Doc->SetContent(u"朋友\n"_s);
    Doc->Select(0, 0);
    Target->InsertAnnotatedWord(true, true, false, u"我们"_s, u"wo3 men5"_s, QString(), TBWFont(), TBWFont(),
                                TBWFont(), false, false);
    const QString annotated = Doc->Dump();
    EXPECT_EQ(ConvertAll(Format(1), Segmented(Format(1))),
              QStringList{u"Conversion Aborted: Conversion cannot be completed.\rThe document selection already "
                          u"contains word fields."_s});
    EXPECT_EQ(Doc->Dump().toStdString(), annotated.toStdString());

    Doc->SetContent(u"朋友\n"_s);
    EXPECT_EQ(ConvertAll(Format(1, rsPinyinDigits), Format(2, rsPinyinDigits)),
              QStringList{u"Conversion Aborted: Conversion cannot be completed.\rThe document selection does not "
                          u"contain word fields."_s});
    EXPECT_EQ(Doc->Dump().toStdString(), (u"朋友\n"_s).toStdString());

    Doc->SetContent(u"{PAGE}朋友\n"_s);
    EXPECT_EQ(ConvertAll(Format(1), Format(2)), QStringList{Completed});
    EXPECT_EQ(Doc->Dump().toStdString(), (u"朋友\n"_s).toStdString());
}

TEST_F(WordConversionTest, SelectionExtendedToParagraphs)
{
    // A cursor inside the second paragraph: Cancel changes nothing, OK
    // converts that paragraph whole and no other.
    const QString content = u"我们\n朋友们\n老人\n"_s;
    Doc->SetContent(content);
    Doc->Select(5, 5);
    {
        TScopedMessageBoxScript boxes({idCancel});
        EXPECT_EQ(Target->ConvertSelection(Format(1), Format(2), u"Doc1"_s, false, false, 0, true), 0);
        ASSERT_EQ(Shown(boxes).size(), 1);
        EXPECT_TRUE(Shown(boxes)[0].startsWith(u"Selection Extended: "_s));
    }
    EXPECT_EQ(Doc->Dump().toStdString(), (content).toStdString());
    Doc->Select(5, 5);
    {
        TScopedMessageBoxScript boxes({idOk, idOk});
        Target->ConvertSelection(Format(1), Format(2), u"Doc1"_s, false, false, 0, true);
        EXPECT_EQ(Shown(boxes).size(), 2);
    }
    EXPECT_EQ(Doc->Dump().toStdString(), (u"我们\n朋友們\n老人\n"_s).toStdString());
    // A selection that starts a paragraph is not extended backwards.
    Doc->SetContent(content);
    Doc->Select(3, 4);
    EXPECT_TRUE(Target->ExtendSelectionToParagraphs());
    EXPECT_EQ(Doc->SelectionStart(), 3);
    EXPECT_EQ(Doc->SelectionEnd(), 7);
}

TEST_F(WordConversionTest, YiBuTonesAndNothingToConvert)
{
    GetOptions()->YiBuTones = 1;
    Doc->SetContent(u"一个人\n"_s);
    EXPECT_EQ(ConvertAll(Format(1), Format(1, rsPinyinMarks)), QStringList{Completed});
    const QString fields = Doc->Dump();
    EXPECT_EQ(Doc->Story->FieldsIn(0, Doc->Story->Length()).size(), 3);
    EXPECT_TRUE(fields.contains(u"Yí"_s) && !fields.contains(u"Yī"_s)) << fields.toStdString();

    // Un-segmenting text of the same script is not offered: no message.
    Doc->SetContent(u"朋友 们\n"_s);
    EXPECT_EQ(ConvertAll(Segmented(Format(1)), Format(1)), QStringList{});
    EXPECT_EQ(Doc->Dump().toStdString(), (u"朋友 们\n"_s).toStdString());
}

TEST_F(WordConversionTest, CancelReportsAbort)
{
    Doc->SetContent(u"我们朋友\n"_s);
    QTimer::singleShot(0, [] { ProgressCancelled = true; });
    EXPECT_EQ(ConvertAll(Format(1), Format(2)), QStringList{u"Conversion Aborted: Conversion has been aborted"_s});
    EXPECT_EQ(Doc->Dump().toStdString(), (u"我们朋友\n"_s).toStdString());
    EXPECT_TRUE(Word->ScreenUpdatingOn);
}

TEST_F(WordConversionTest, ReadingsOnlyKeepHyphenatedWordsWhole)
{
    Doc->SetContent(u"xī-ān hé Běijīng, abc-xyz\n"_s);
    TScopedMessageBoxScript boxes;
    const int converted =
        Target->ConvertSelection(Format(0, rsPinyinMarks), Format(0, rsPinyinDigits), u"Doc1"_s, true, false, 0, true);
    EXPECT_EQ(Doc->Dump().toStdString(), (u"xi1-an1 he2 Bei3-jing1, abc-xyz\n"_s).toStdString());
    EXPECT_EQ(converted, 3);
    EXPECT_TRUE(boxes.Script().Shown().isEmpty());
}

TEST_F(WordConversionTest, PunctuationForReadingsCleansDoubledSpaces)
{
    // "。 " becomes ". " and then the doubled space a first pass made goes too.
    Doc->SetContent(u"好。 对、 是\n"_s);
    Doc->Select(0, Doc->Story->Length());
    Target->ReplacePunctuationForReadings();
    EXPECT_EQ(Doc->Dump().toStdString(), (u"好. 对, 是\n"_s).toStdString());
}

TEST_F(WordConversionTest, TableCellsAreConvertedOneByOne)
{
    // Every cell's text is converted, an empty cell is passed over, and
    // the cell marks and the paragraph after the table stay.
    struct Case {
        TBWDocFormat Target;
        QString Expected;
    };
    const Case cases[] = {
        {Format(2), u"我們\n\a朋友們\n\a\n\a們\n\a們\n"_s},
        {Segmented(Format(1)), u"我们\n\a朋友 们\n\a\n\a们\n\a们\n"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected.toStdString());
        Doc->SetContent(u"们\n"_s);
        Doc->InsertTable(0, 2, 2);
        FillCell(0, 0, u"我们"_s);
        FillCell(0, 1, u"朋友们"_s);
        FillCell(1, 1, u"们"_s);
        EXPECT_EQ(ConvertAll(Format(1), c.Target), QStringList{Completed});
        EXPECT_EQ(Doc->Dump().toStdString(), c.Expected.toStdString());
    }
}

TEST_F(WordConversionTest, AnnotatedWordsInTableCells)
{
    // Each cell's annotated word is converted, the empty cell between them
    // passed over.
    Doc->SetContent(u"\n"_s);
    Doc->InsertTable(0, 1, 3);
    for (int column : {2, 0}) {
        const int at = Doc->Story->Tables[0].Cells[0][column]->Start;
        Doc->Select(at, at);
        Target->InsertAnnotatedWord(true, true, false, column == 0 ? u"我们"_s : u"朋友们"_s,
                                    column == 0 ? u"wo3 men5"_s : u"peng2 you5 men5"_s, QString(), TBWFont(),
                                    TBWFont(), TBWFont(), false, false);
    }
    ASSERT_EQ(Doc->Story->FieldsIn(0, Doc->Story->Length()).size(), 2);
    EXPECT_EQ(ConvertAll(Format(1, rsPinyinDigits), Format(2, rsPinyinDigits)), QStringList{Completed});
    const QString dump = Doc->Dump();
    EXPECT_TRUE(dump.contains(u"我們"_s) && dump.contains(u"朋友們"_s)) << dump.toStdString();
    EXPECT_FALSE(dump.contains(u"们"_s)) << dump.toStdString();
    EXPECT_EQ(dump.count(u"\n\a"_s), 3) << dump.toStdString();
}

TEST_F(WordConversionTest, SelectionInATableExtendsToWholeRows)
{
    Doc->SetContent(u"\n"_s);
    Doc->InsertTable(0, 2, 2);
    FillCell(0, 0, u"我们"_s);
    FillCell(0, 1, u"朋友"_s);
    FillCell(1, 0, u"老人"_s);
    const QList<TRangeStatePtr>& first = Doc->Story->Tables[0].Cells[0];
    const QList<TRangeStatePtr>& second = Doc->Story->Tables[0].Cells[1];
    // From the second column of one row into the next: both rows whole.
    Doc->Select(first[1]->Start + 1, second[0]->Start + 1);
    EXPECT_TRUE(Target->ExtendSelectionToParagraphs());
    EXPECT_EQ(Doc->SelectionStart(), first[0]->Start);
    EXPECT_EQ(Doc->SelectionEnd(), second[1]->End);
    // Across the columns of one row: left as it is.
    Doc->Select(first[0]->Start + 1, first[1]->Start + 1);
    EXPECT_FALSE(Target->ExtendSelectionToParagraphs());
    EXPECT_EQ(Doc->SelectionStart(), first[0]->Start + 1);
    EXPECT_EQ(Doc->SelectionEnd(), first[1]->Start + 1);
}

TEST_F(WordConversionTest, AnnotatedWordsRefreshedReformattedAndConverted)
{
    // One word with a definition of its own, one with a blank definition.
    const TBWDocFormat annotated = Format(1, rsPinyinDigits, 1);
    auto writeWords = [this] {
        Doc->SetContent(u"\n"_s);
        Doc->Select(0, 0);
        const TBWFont chars = RtfFont(u"KaiTi"_s, 20);
        Target->InsertAnnotatedWord(true, true, true, u"我们"_s, u"wo3 men5"_s, u"us"_s, chars, TBWFont(), TBWFont(),
                                    false, false);
        Target->InsertAnnotatedWord(true, true, false, u"朋友"_s, u"peng2 you5"_s, QString(), chars, TBWFont(),
                                    TBWFont(), false, false);
    };
    struct Case {
        const char* Name;
        TBWDocFormat Target;
        quint8 RefreshMode;
        QStringList Present, Absent;
    };
    const Case cases[] = {
        {"blank definitions refreshed", annotated, 1, {u"us"_s, u"friend"_s}, {u"we"_s}},
        {"all definitions refreshed", annotated, 2, {u"we"_s, u"friend"_s}, {u"(us)"_s}},
        {"reformatted", annotated, 0, {u"us"_s, u"wo3 men5"_s}, {u"friend"_s}},
        // Syllables of tone-mark Pinyin are joined by Word's optional hyphen.
        {"another scheme", Format(1, rsPinyinMarks, 1), 0, {u"wǒ\x1fmen"_s, u"péng\x1fyou"_s, u"us"_s}, {u"men5"_s}},
        {"another script", Format(2, rsPinyinDigits, 1), 0, {u"我們"_s, u"wo3 men5"_s}, {u"我们"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        writeWords();
        TScopedMessageBoxScript boxes({idOk});
        Target->ConvertSelection(annotated, c.Target, u"Doc1"_s, true, false, c.RefreshMode, true);
        EXPECT_EQ(Shown(boxes), QStringList{Completed});
        const QString dump = Doc->Dump();
        EXPECT_EQ(Doc->Story->FieldsIn(0, Doc->Story->Length()).size(), 2) << dump.toStdString();
        for (const QString& text : c.Present)
            EXPECT_TRUE(dump.contains(text)) << text.toStdString() << " in " << dump.toStdString();
        for (const QString& text : c.Absent)
            EXPECT_FALSE(dump.contains(text)) << text.toStdString() << " in " << dump.toStdString();
        // Without keeping formats, the words take the options' fonts.
        EXPECT_EQ(FontOf(c.Target.Script == 2 ? u'們' : u'们').Name, GetOptions()->ChineseFonts[0].Name);
    }
    // Back to plain text: the characters alone, the fields gone.
    writeWords();
    EXPECT_EQ(ConvertAll(annotated, Format(1)), QStringList{Completed});
    EXPECT_EQ(Doc->Story->FieldsIn(0, Doc->Story->Length()).size(), 0);
    EXPECT_TRUE(Doc->Dump().contains(u"我们"_s) && Doc->Dump().contains(u"朋友"_s)) << Doc->Dump().toStdString();
}

// Converted words take the form an insertion takes under the same setting:
// the phonetic guide with ruby fields on, else the overstrike field. A word
// with a definition is always overstruck.
TEST_F(WordConversionTest, ConvertedWordsFollowTheRubyFieldSetting)
{
    TBWOptions& options = *GetOptions();
    const bool savedRuby = options.UseRubyFields;
    struct Case {
        bool UseRuby;
        TBWDocFormat Target;
        QString Code;
    };
    const Case cases[] = {
        {true, Format(1, rsPinyinDigits), u"{EQ \\* jc0"_s},
        {false, Format(1, rsPinyinDigits), u"{EQ \\o("_s},
        {true, Format(1, rsPinyinDigits, 1), u"{EQ \\o("_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(&c - cases));
        options.UseRubyFields = c.UseRuby;
        Doc->SetContent(u"我们\n"_s);
        EXPECT_EQ(ConvertAll(Format(1), c.Target), QStringList{Completed});
        const QString dump = Doc->Dump();
        EXPECT_TRUE(dump.startsWith(c.Code)) << dump.toStdString();
        EXPECT_TRUE(dump.contains(u"我们"_s) && dump.contains(u"(Wo3-men5)"_s)) << dump.toStdString();
    }
    options.UseRubyFields = savedRuby;
}

TEST_F(WordConversionTest, KeepingFormatsKeepsSizesAndFitsFaceNames)
{
    // The characters keep their size; a face of the target script stays,
    // another becomes the target script's default face. Without keeping
    // formats the options' character font is written.
    TBWOptions& options = *GetOptions();
    options.CharacterSet = 1;
    const TBWFont optionsChars = options.ChineseFonts[0];
    struct Case {
        QString Face;
        bool Keep;
        QString ExpectedFace;
        float ExpectedSize;
    };
    const Case cases[] = {
        {u"SimSun"_s, true, u"SimSun"_s, 20},
        {u"KaiTi"_s, true, options.GetDefaultTraditionalFontName(), 20},
        {u"SimSun"_s, false, optionsChars.Name, optionsChars.Size},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Face.toStdString() + (c.Keep ? " kept" : " not kept"));
        Doc->SetContent(u"我们\n"_s, TWordRangeFont{c.Face, 20, WordAutomaticColor});
        TScopedMessageBoxScript boxes({idOk});
        Target->ConvertSelection(Format(1), Format(2), u"Doc1"_s, true, c.Keep, 0, true);
        ASSERT_EQ(Doc->Dump().toStdString(), (u"我們\n"_s).toStdString());
        EXPECT_EQ(FontOf(u'們').Name, c.ExpectedFace);
        EXPECT_EQ(FontOf(u'們').Size, c.ExpectedSize);
    }
}

TEST_F(WordConversionTest, FullWidthFormsReplacedUnderTheirOwnLabel)
{
    // The progress window names the replacement while it runs.
    GetOptions()->ReplaceFullWidthChars = true;
    Doc->SetContent(u"ＡＢ１我们\n"_s);
    // Whenever events run during the conversion, the label is looked at.
    QStringList labels;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&labels] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* progress = window->findChild<QLabel*>(u"lblProgress"_s); progress && window->isVisible())
                labels.append(progress->text());
    });
    look.start(0);
    EXPECT_EQ(ConvertAll(Format(1), Format(2)), QStringList{Completed});
    look.stop();
    EXPECT_EQ(Doc->Dump().toStdString(), (u"AB1我們\n"_s).toStdString());
    EXPECT_TRUE(labels.contains(u"Replacing full-width characters"_s)) << labels.join(u" | ").toStdString();
}

TEST_F(WordConversionTest, ToneDigitsOfReadingsInTheirToneColour)
{
    // Where the options' romanization font colours its tone digits, the
    // digits of the written readings take the tone colour and the letters
    // the font's own colour; where it does not, the digits stay in the
    // font's colour. Keeping formats, the readings the source did not have
    // take that look from the options as well.
    TBWOptions& options = *GetOptions();
    const TBWFont saved = options.RomFonts[0];
    const TRomanizationScheme savedScheme = options.RomanizationScheme;
    options.RomanizationScheme = rsPinyinDigits;
    struct Case {
        bool Keep, Coloured;
        TColor Digit;
    };
    const Case cases[] = {{false, true, Red}, {false, false, Blue}, {true, true, Red}, {true, false, Blue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keep " << c.Keep << ", coloured " << c.Coloured);
        options.RomFonts[0].Color = Blue;
        options.RomFonts[0].ToneColor = Red;
        options.RomFonts[0].ToneNumsColoured = c.Coloured;
        Doc->SetContent(u"我们\n"_s, TWordRangeFont{u"SimSun"_s, 20, WordAutomaticColor});
        TScopedMessageBoxScript boxes({idOk});
        Target->ConvertSelection(Format(1), Segmented(Format(0, rsPinyinDigits)), u"Doc1"_s, true, c.Keep, 0, true);
        ASSERT_EQ(Doc->Dump().toStdString(), (u"Wo3-men5\n"_s).toStdString());
        EXPECT_EQ(FontOf(u'W').Color, Blue);
        EXPECT_EQ(FontOf(u'3').Color, c.Digit);
        EXPECT_EQ(FontOf(u'5').Color, c.Digit);
    }
    options.RomFonts[0] = saved;
    options.RomanizationScheme = savedScheme;
}
