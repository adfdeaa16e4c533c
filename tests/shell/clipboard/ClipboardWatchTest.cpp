// The clipboard watch, driven through the offscreen platform's clipboard
// (whose change signal comes at once) with the watch's clock set by hand.
// The words are made of the sample character data's pairs: 们/們 and
// 银/銀 are each script's own characters.
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include "foundation/desktop/OptionsDialogService.h"
#include "shell/clipboard/ClipboardClock.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/results/ResultRowRender.h"
#include "tests/shell/lookup/LookupFixture.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/WaitFor.h"

namespace {

class ClipboardWatchTest : public LookupTest {
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        WriteDictionary({
            {u"我们"_qs, u"我們"_qs, QStringLiteral("wo3 men5"), QStringLiteral("ngo5 mun4"), {Def("we")}},
            {u"银行"_qs, u"銀行"_qs, QStringLiteral("yin2 hang2"), QStringLiteral("ngan4 hong4"), {Def("bank")}},
            {u"行人"_qs, u"行人"_qs, QStringLiteral("xing2 ren2"), QStringLiteral("hang4 jan4"),
             {Def("pedestrian")}},
            {u"中"_qs, u"中"_qs, QStringLiteral("zhong1"), QStringLiteral("jung1"), {Def("middle")}},
            {u"电话"_qs, u"電話"_qs, QStringLiteral("dian4 hua4"), QStringLiteral("din6 waa2"), {Def("telephone")}},
            {u"图书馆"_qs, u"圖書館"_qs, QStringLiteral("tu2 shu1 guan3"), QStringLiteral("tou4 syu1 gun2"),
             {Def("library")}},
        });
        QString error;
        ASSERT_TRUE(WriteCharDataFixture(m_shared, SampleCharDataSources(), error)) << error.toStdString();
        SetClipboardClock([this] { return m_now; });
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        SetClipboardClock({});
        LookupTest::TearDown();
    }

    // The main window, activated once, with the watch switched on over an
    // empty clipboard.
    TMainForm& StartWatching()
    {
        TMainForm& form = StartLookup();
        form.FirstFormActivate();
        Action(form, "actToolsWatchClipBd")->trigger();
        EXPECT_TRUE(GetOptions()->WatchClipboard);
        return form;
    }

    // Another program copies text a while after the last copy.
    void CopyLater(const QString& text, qint64 afterMs = 5000)
    {
        m_now += afterMs;
        QGuiApplication::clipboard()->setText(text);
    }

    static QString Status(TMainForm& form) { return form.StatusText().trimmed(); }

    static QStringList Rows(TMainForm& form)
    {
        QStringList rows;
        for (int row = 0; row < form.ResultCount(); ++row) {
            const int id = form.ResultRows->Row(row)->Id;
            rows << (IsCharacterId(id) ? QString(QChar(-id)) : GetDictionary()->GetSimplified(id));
        }
        return rows;
    }

    qint64 m_now = 100000;
};

TEST_F(ClipboardWatchTest, AWordCopiedElsewhereIsListedAndTheStatusSaysHowItWasFound)
{
    struct Case {
        QString copied;
        quint8 characterSet;
        QStringList rows;
        QString status;
    };
    const QList<Case> cases = {
        {u"银行"_qs, 1, {u"银行"_qs}, u"Clipboard text found"_qs},
        // Punctuation around the word does not stop the exact lookup.
        {u"  “银行”。\r\n"_qs, 1, {u"银行"_qs}, u"Clipboard text found"_qs},
        {u"銀行"_qs, 1, {u"银行"_qs}, u"Clipboard text found - converted from Traditional Chinese"_qs},
        {u"银行"_qs, 2, {u"银行"_qs}, u"Clipboard text found - converted from Simplified Chinese"_qs},
        {u"銀行"_qs, 2, {u"银行"_qs}, u"Clipboard text found"_qs},
        // Not one word: cut into words, a character the dictionary lacks
        // as its own row.
        {u"我们银行猫"_qs, 1, {u"我们"_qs, u"银行"_qs, u"猫"_qs}, u"Clipboard text found"_qs},
        // Mixed scripts: each character in the displayed script first.
        {u"我们銀行"_qs, 1, {u"我们"_qs, u"银行"_qs}, u"Clipboard text found"_qs},
        {u"我们銀行"_qs, 2, {u"我们"_qs, u"银行"_qs}, u"Clipboard text found"_qs},
    };
    TMainForm& form = StartWatching();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copied.toStdString());
        GetOptions()->SetCharacterSet(c.characterSet);
        form.UpdateDisplay();
        CopyLater(c.copied);
        EXPECT_EQ(Rows(form), c.rows);
        EXPECT_EQ(Status(form), c.status);
        EXPECT_EQ(form.SelectedResultRow(), 0);
    }
}

// The copied text is measured as it stands: what is not Chinese counts as
// a blank, so that a word with a full stop after it is cut into words, not
// looked up as one (which would select its index row), and a word before a
// long run of letters is a truncated text.
TEST_F(ClipboardWatchTest, LettersAndPunctuationCountInTheCopiedText)
{
    const QString found = u"Clipboard text found"_qs;
    const QString truncated = u"Clipboard text truncated"_qs;
    const struct {
        QString Copied;
        bool OneWord;
        QString Status;
    } cases[] = {
        {u"银行"_qs, true, found},
        {u"银行。"_qs, false, found},
        {u"“银行”"_qs, false, found},
        {u"银行"_qs + QString(98, QLatin1Char('a')), false, found},
        {u"银行"_qs + QString(200, QLatin1Char('a')), false, truncated},
    };
    TMainForm& form = StartWatching();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Copied.toStdString());
        CopyLater(c.Copied);
        EXPECT_EQ(Rows(form), QStringList{u"银行"_qs});
        EXPECT_EQ(form.sgCharList->selectionModel()->selectedRows().size(), c.OneWord ? 1 : 0);
        EXPECT_EQ(Status(form), c.Status);
    }
}

TEST_F(ClipboardWatchTest, ALongTextIsCutToItsFirstHundredCharacters)
{
    TMainForm& form = StartWatching();
    QString text;
    for (int i = 0; i < 75; ++i)
        text += u"我们"_qs;   // 150 characters
    CopyLater(text);
    EXPECT_EQ(form.ResultCount(), 50);
    EXPECT_EQ(Status(form), u"Clipboard text truncated"_qs);

    // A copy of several megabytes is cut before it is scanned; its Chinese
    // lies beyond the first megabyte, so nothing is looked up.
    QString huge(3 * 1024 * 1024, QLatin1Char('x'));
    huge += u"银行"_qs;
    CopyLater(huge);
    EXPECT_EQ(form.ResultCount(), 50);
}

TEST_F(ClipboardWatchTest, CopiesAreIgnoredBeforeTheFirstActivationAndWithoutChinese)
{
    TMainForm& form = StartLookup();
    Action(form, "actToolsWatchClipBd")->trigger();
    CopyLater(u"银行"_qs);
    EXPECT_EQ(form.ResultCount(), 0) << "before the first activation";

    form.FirstFormActivate();
    CopyLater(u"我们"_qs);
    ASSERT_EQ(Rows(form), QStringList{u"我们"_qs});

    for (const QString& text : {u"hello world"_qs, u"ＡＢＣ，。"_qs, QString()}) {
        CopyLater(text);
        EXPECT_EQ(Rows(form), QStringList{u"我们"_qs}) << text.toStdString();
    }
    // Text that is not plain text: an image only.
    auto* image = new QMimeData;
    image->setData(QStringLiteral("image/png"), QByteArray("png"));
    m_now += 5000;
    QGuiApplication::clipboard()->setMimeData(image);
    EXPECT_EQ(Rows(form), QStringList{u"我们"_qs});

    // A text neither a word nor divisible into listable words.
    CopyLater(u"猫狗鱼"_qs);   // three characters: each its own row
    EXPECT_EQ(form.ResultCount(), 3);
    EXPECT_EQ(Status(form), u"Clipboard text found"_qs);
}

// Copies made in quick succession are each looked up; only a second
// notice of the same text within the second is not a new copy.
TEST_F(ClipboardWatchTest, ACopyMadeWithinASecondOfTheLastLookUpIsLookedUp)
{
    TMainForm& form = StartWatching();
    CopyLater(u"电话"_qs);
    ASSERT_EQ(Rows(form), QStringList{u"电话"_qs});
    CopyLater(u"图书馆"_qs, 600);
    EXPECT_EQ(Rows(form), QStringList{u"图书馆"_qs});
    EXPECT_EQ(Status(form), u"Clipboard text found"_qs);

    form.actSearchClearExecute(nullptr);
    CopyLater(u"图书馆"_qs, 300);
    EXPECT_EQ(form.ResultCount(), 0) << "the same text again within the second";
    CopyLater(u"图书馆"_qs, 700);
    EXPECT_EQ(form.ResultCount(), 0) << "exactly one second after the look-up";
    CopyLater(u"图书馆"_qs, 1);
    EXPECT_EQ(Rows(form), QStringList{u"图书馆"_qs});
}

// The program's own copies and whatever happens while a dialog is open
// never reach the lookup.
TEST_F(ClipboardWatchTest, OwnCopiesAndOpenDialogsTriggerNothing)
{
    class CopyingOptionsDialog : public TOptionsDialogService {
    public:
        void ShowOptionsDialog(int) override { QGuiApplication::clipboard()->setText(u"我们"_qs); }
    } dialog;
    TMainForm& form = StartWatching();
    // In place of the dialog the main window installed.
    SetOptionsDialogService(&dialog);
    CopyLater(u"银行"_qs);
    ASSERT_EQ(Rows(form), QStringList{u"银行"_qs});

    for (const char* command : {"actCopyEntry", "actCopyChin", "actCopyRom", "actCopyDefs"}) {
        m_now += 5000;
        form.SelectResultRow(0);
        Action(form, command)->trigger();
        EXPECT_EQ(Rows(form), QStringList{u"银行"_qs}) << command;
        EXPECT_FALSE(form.ClipWatchSuspended);
    }
    m_now += 5000;
    form.edtSearchText->setText(u"我们"_qs);
    form.edtSearchText->selectAll();
    Action(form, "actSearchTextCopy")->trigger();
    form.edtSearchText->selectAll();
    Action(form, "actSearchTextCut")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"我们"_qs);
    EXPECT_NE(Status(form), u"Clipboard text found"_qs);

    form.ShowOptions();
    SetOptionsDialogService(nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"我们"_qs);
    EXPECT_NE(Status(form), u"Clipboard text found"_qs);
    EXPECT_FALSE(form.ClipWatchSuspended);
    // The own copy offered again a moment after the watch is back on (a
    // clipboard manager taking it over) is not looked up; another
    // program's copy is, however soon.
    QGuiApplication::clipboard()->setText(u"我们"_qs);
    EXPECT_NE(Status(form), u"Clipboard text found"_qs);
    CopyLater(u"电话"_qs, 600);
    EXPECT_EQ(Rows(form), QStringList{u"电话"_qs});
}

// Another program's copy made while a dialog is open is looked up once the
// dialog is closed; closing it with the clipboard as it was looks up
// nothing.
TEST_F(ClipboardWatchTest, ACopyMadeWhileADialogIsOpenIsLookedUpWhenItCloses)
{
    TMainForm& form = StartWatching();
    form.show();
    CopyLater(u"银行"_qs);
    ASSERT_EQ(Rows(form), QStringList{u"银行"_qs});
    const auto escapeOptions = [this](const QString& copied) {
        AnswerNextModal(QDialog::staticMetaObject, [this, copied](QWidget* dialog) {
            if (!copied.isEmpty())
                CopyLater(copied);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
    };

    escapeOptions(u"我们"_qs);
    Action(form, "actToolsOptions")->trigger();
    EXPECT_TRUE(WaitFor([&] { return Rows(form) == QStringList{u"我们"_qs}; }, 2000)) << Rows(form).join(u' ').toStdString();
    EXPECT_EQ(Status(form), u"Clipboard text found"_qs);
    EXPECT_FALSE(form.ClipWatchSuspended);

    form.actSearchClearExecute(nullptr);
    escapeOptions(QString());
    Action(form, "actToolsOptions")->trigger();
    Settle(200);
    EXPECT_EQ(form.ResultCount(), 0);
}

TEST_F(ClipboardWatchTest, TurningTheWatchOnLooksUpWhatIsThereAndOffStopsIt)
{
    QGuiApplication::clipboard()->setText(u"銀行"_qs);
    TMainForm& form = StartLookup();
    form.FirstFormActivate();
    QAction* watch = Action(form, "actToolsWatchClipBd");
    EXPECT_EQ(watch->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    watch->trigger();
    EXPECT_TRUE(watch->isChecked());
    EXPECT_EQ(Rows(form), QStringList{u"银行"_qs});
    EXPECT_EQ(Status(form), u"Clipboard text found - converted from Traditional Chinese"_qs);

    watch->trigger();
    EXPECT_FALSE(watch->isChecked());
    EXPECT_FALSE(GetOptions()->WatchClipboard);
    EXPECT_TRUE(form.ClipWatchSuspended);
    CopyLater(u"我们"_qs);
    EXPECT_EQ(Rows(form), QStringList{u"银行"_qs});
}

// The exact lookup and the listing on their own, as the document word
// lookup uses them.
TEST_F(ClipboardWatchTest, TheExactLookupAddsAMissingWordAsItsOwnRow)
{
    TMainForm& form = StartLookup();
    quint8 script = 1;
    EXPECT_TRUE(form.LookUpExactText(u"銀行"_qs, QString(), true, script, QString()));
    EXPECT_EQ(script, 2);
    EXPECT_EQ(Rows(form), QStringList{u"银行"_qs});

    form.actSearchClearExecute(nullptr);
    script = 1;
    EXPECT_FALSE(form.LookUpExactText(u"猫狗"_qs, u"mao1 gou3"_qs, true, script, u"cats and dogs"_qs));
    ASSERT_EQ(form.ResultCount(), 1);
    const TResultRow* row = form.ResultRows->Row(0);
    EXPECT_EQ(row->Id, -1);
    EXPECT_EQ(row->Chars, u"猫狗"_qs);
    EXPECT_EQ(row->Rom, u"mao1 gou3"_qs);
    EXPECT_EQ(row->DefText, u"cats and dogs"_qs);
    EXPECT_TRUE(row->Main.contains(u"猫狗"_qs));

    // Two characters the dictionary lacks cannot be listed as one word.
    form.actSearchClearExecute(nullptr);
    EXPECT_FALSE(form.SegmentAndListText(u"银行猫狗"_qs, script, 5));
    EXPECT_EQ(form.ResultCount(), 0);
    EXPECT_TRUE(form.SegmentAndListText(u"银行猫狗"_qs, script, 1));
    EXPECT_EQ(Rows(form), (QStringList{u"银行"_qs, u"猫"_qs, u"狗"_qs}));
}

}  // namespace
