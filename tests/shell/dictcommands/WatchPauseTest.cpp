// The clipboard watch during the dictionary commands: off while a dialog
// of Add, Edit, Settings, Summary, Import, Export, Backup or Restore is
// open, back on however it ends; Delete leaves it alone.
#include <QPushButton>

#include "dictionary/dialogs/DictSettingsForm.h"
#include "dictionary/dialogs/DictSummaryForm.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "tests/shell/dictcommands/DictCommandsFixture.h"

namespace {

// Answers every box with Cancel and records whether the watch was off.
class TWatchRecordingBoxes : public TMessageBoxHandler {
public:
    int Show(QWidget*, const QString&, const QString&, int flags) override
    {
        WatchOff.append(MainForm->ClipWatchSuspended);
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
    const TFileDialogHandler testMain = CurrentFileDialogHandler();
    for (const auto& c : cases) {
        SetClipboardMonitoring(true);
        watchOff = false;
        c.Answer();
        c.Action->trigger();
        SetFileDialogHandler(testMain);
        EXPECT_TRUE(watchOff) << c.Action->objectName().toStdString();
        EXPECT_FALSE(form.ClipWatchSuspended) << c.Action->objectName().toStdString();
    }

    // Cancelling the backup's save question; Delete asks with the watch on.
    TWatchRecordingBoxes boxes;
    TMessageBoxHandler* previous = CurrentMessageBoxHandler();
    SetMessageBoxHandler(&boxes);
    GetDictionary()->Saved = false;
    form.actBackupDict->trigger();
    form.actDictDeleteWord->trigger();
    SetMessageBoxHandler(previous);
    EXPECT_EQ(boxes.WatchOff, (QList<bool>{true, false}));
    EXPECT_FALSE(form.ClipWatchSuspended);
}
