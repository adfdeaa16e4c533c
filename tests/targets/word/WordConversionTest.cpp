// Converting an in-process Word document in place, through the Word
// target's ConvertSelection, over the conversion tests' small dictionary.
#include <gtest/gtest.h>

#include <QTimer>

#include "foundation/settings/Options.h"
#include "platform/desktop/MessageBox.h"
#include "targets/word/UnavailableWordApp.h"
#include "targets/word/Word2000App.h"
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
                   options.UseOptionsFontNames, options.CorrectVariants, options.YiBuTones};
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

    TScopedCapturingClipboard Board;
    TInProcessWordApp* Word = nullptr;
    std::unique_ptr<TWord2000App> Target;
    std::shared_ptr<TInProcessDocument> Doc;

private:
    struct {
        bool KeepDocFormat, ReplaceFullWidthChars, TrimDefinitions, UseOptionsFontNames, CorrectVariants;
        quint8 YiBuTones;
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
