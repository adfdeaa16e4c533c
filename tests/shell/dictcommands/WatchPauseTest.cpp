// The clipboard watch during the dictionary commands: off while a dialog
// of Add, Edit, Settings, Summary, Import, Export, Backup or Restore or
// Delete's question is open, back on however it ends.
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "dictionary/dialogs/DictSettingsForm.h"
#include "dictionary/dialogs/DictSummaryForm.h"
#include "platform/widgets/MessageBoxDialog.h"
#include "shell/clipboard/ClipboardClock.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "tests/shell/dictcommands/DictCommandsFixture.h"

namespace {

// Answers every box with Cancel and records whether the watch was off.
class TWatchRecordingBoxes : public TMessageBoxHandler {
public:
    int Show(QWidget*, const QString&, const QString&, int flags) override
    {
        WatchOff.append(MainForm->ClipWatchSuspended);
        // The test on the flags binds before the question mark: flags that share a bit with
        // mbYesNoCancel get Cancel, and a box that shares none gets OK.
        return flags & mbYesNoCancel ? idCancel : idOk;
    }
    QList<bool> WatchOff;
};

}  // namespace

TEST_F(DictCommandsTest, TheWatchIsOffWhileADictionaryDialogIsOpenAndBackAfterwards)
{
    TMainForm& form = StartResults();
    GetOptions()->SetWatchClipboard(true);
    ShowWords(form, {u"中国"_qs, u"你好"_qs}, u"中国"_qs);
    bool watchOff = false;
    const auto record = [&watchOff] { watchOff = MainForm->ClipWatchSuspended; };
    const auto cancelEditor = [&] {
        // The answer runs later, when the trigger opens the dialog. Its copy of record still
        // writes to the test's watchOff through the reference it holds.
        AnswerNextDialog<TfrmDictionary>([record](TfrmDictionary* dialog) {
            record();
            dialog->btnCancel->click();
        });
    };
    const auto cancelSettings = [&] {
        AnswerNextDialog<TfrmDictSettings>([record](TfrmDictSettings* dialog) {
            record();
            dialog->btnCancel->click();
        });
    };
    const auto closeSummary = [&] {
        AnswerNextDialog<TfrmDictSummary>([record](TfrmDictSummary* dialog) {
            record();
            dialog->close();
        });
    };
    const auto cancelFileDialog = [&] {
        // An empty list is the answer of a cancelled file dialog. This replaces the current
        // handler, which the loop below has to put back.
        SetFileDialogHandler([record](QWidget*, const TFileDialogRequest&) {
            record();
            return QStringList();
        });
    };
    const struct {
        QAction* Action;
        std::function<void()> Answer;
    } cases[] = {
        {form.actDictAddWord, cancelEditor},      {form.actDictEditWord, cancelEditor},
        {form.actDictSettings, cancelSettings},   {form.actDictSummary, closeSummary},
        {form.actFileImport, cancelFileDialog},   {form.actFileExport, cancelFileDialog},
        {form.actRestoreDict, cancelFileDialog},
    };
    // Kept so that each round can undo what cancelFileDialog set; for the other answers putting it
    // back changes nothing.
    const TFileDialogHandler testMain = CurrentFileDialogHandler();
    for (const auto& c : cases) {
        SetClipboardMonitoring(true);
        // Cleared in each round: otherwise a command that opened no dialog would pass on the true
        // left by the round before.
        watchOff = false;
        c.Answer();
        c.Action->trigger();
        SetFileDialogHandler(testMain);
        EXPECT_TRUE(watchOff) << c.Action->objectName().toStdString();
        EXPECT_FALSE(form.ClipWatchSuspended) << c.Action->objectName().toStdString();
    }

    // Cancelling the backup's save question.
    TWatchRecordingBoxes boxes;
    // The handler set next is a local object, so the previous one must be back before the test
    // ends, or a dangling pointer would stay behind.
    TMessageBoxHandler* previous = CurrentMessageBoxHandler();
    SetMessageBoxHandler(&boxes);
    // The unsaved change gives the backup a reason to ask.
    GetDictionary()->Saved = false;
    form.actBackupDict->trigger();
    SetMessageBoxHandler(previous);
    // Compares the whole list, so no box at all or a second one fails as well as a watch left on.
    EXPECT_EQ(boxes.WatchOff, QList<bool>{true});
    EXPECT_FALSE(form.ClipWatchSuspended);
}

// Delete's question as the real box: a copy made in another program while
// it is open lists nothing, and OK deletes the entry that was selected.
TEST_F(DictCommandsTest, ACopyWhileDeleteAsksChangesNothingAndOkDeletesTheSelectedEntry)
{
    // The clock reads this variable by reference: time stands still until the test changes it.
    qint64 now = 100000;
    SetClipboardClock([&now] { return now; });
    TMainForm& form = StartResults();
    form.show();
    form.FirstFormActivate();
    form.findChild<QAction*>(QStringLiteral("actToolsWatchClipBd"))->trigger();
    ASSERT_TRUE(GetOptions()->WatchClipboard);
    // The selected word is in the middle and differs from the one copied later, so deleting a
    // wrong entry would show in the words that remain.
    ShowWords(form, {u"中国"_qs, u"你好"_qs, u"中心"_qs}, u"你好"_qs);
    const int count = GetDictionary()->GetEntryCount();

    TQtMessageBoxHandler realBoxes;
    TMessageBoxHandler* previous = CurrentMessageBoxHandler();
    SetMessageBoxHandler(&realBoxes);
    QStringList rowsWhileAsked;
    AnswerNextDialog<QMessageBox>([&](QMessageBox* box) {
        // Time moves on before the copy, so the copy is later than everything done so far.
        now += 5000;
        QGuiApplication::clipboard()->setText(u"中国"_qs);
        // Read while the question is still open; after the trigger the rows would already lack the
        // deleted word.
        rowsWhileAsked = RowWords(form);
        box->button(QMessageBox::Ok)->click();
    });
    // The selection has just changed, and a disabled action would ignore the trigger.
    form.UpdateActions();
    form.actDictDeleteWord->trigger();
    SetMessageBoxHandler(previous);
    // Takes the clock away before now, which it refers to, goes out of scope.
    SetClipboardClock({});

    EXPECT_EQ(rowsWhileAsked, (QStringList{u"中国"_qs, u"你好"_qs, u"中心"_qs}));
    EXPECT_EQ(GetDictionary()->GetEntryCount(), count - 1);
    EXPECT_EQ(RowWords(form), (QStringList{u"中国"_qs, u"中心"_qs}));
    // The row after the deleted one takes over the selection.
    EXPECT_EQ(SelectedWord(form), u"中心"_qs);
    EXPECT_FALSE(form.ClipWatchSuspended);
}
