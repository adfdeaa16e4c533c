// The file-dialog seam: the filters as Qt's name filters, the handlers,
// the scripted double of the tests, and Qt's own dialog answered by a
// timer.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/desktop/FileDialogs.h"
#include "platform/files/TextFile.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/ScriptedMessageBox.h"

TEST(FileDialogs, FiltersBecomeNameFiltersWhosePatternsAreTheListedOnes)
{
    const struct {
        const char* Filter;
        QStringList Expected;
    } cases[] = {
        {"Zip Files (*.zip)|*.zip", {"Zip Files (*.zip)"}},
        {"Import Files (*.bwx; *.u8; *.txt)|*.bwx;*.u8;*.txt|CEDICT Files (*.u8)|*.u8",
         {"Import Files (*.bwx *.u8 *.txt)", "CEDICT Files (*.u8)"}},
        // The empty pattern after the trailing ";" lists nothing.
        {"Export Files (*.txt;*.u8;*.bwx;)|*.txt;*.u8;*.bwx;", {"Export Files (*.txt *.u8 *.bwx)"}},
        // The list decides, not what the description says.
        {"Text (*.doc)|*.txt", {"Text (*.txt)"}},
        {"All Files|*.*", {"All Files (*)"}},
        // A pair without patterns, and a description without its pair.
        {"Nothing|;|Text|*.txt|Dangling", {"Text (*.txt)"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileDialogNameFilters(QString::fromUtf8(c.Filter)), c.Expected) << c.Filter;
}

TEST(FileDialogs, TheScriptAnswersInTurnRecordsAndRestoresTheHandlerBefore)
{
    {
        TScopedFileDialogScript dialogs({"/tmp/a.txt", ""});
        TFileDialogRequest request;
        request.Title = "Import";
        EXPECT_EQ(ShowFileDialog(nullptr, request), QStringList{"/tmp/a.txt"});
        EXPECT_EQ(ShowFileDialog(nullptr, request), QStringList());   // "" cancels
        EXPECT_NONFATAL_FAILURE(ShowFileDialog(nullptr, request), "unexpected file dialog: Import");
        EXPECT_EQ(dialogs.Script().Requests().size(), 3);
    }
    // The test main's handler is back: it fails an unexpected dialog too.
    ASSERT_TRUE(CurrentFileDialogHandler());
    EXPECT_NONFATAL_FAILURE(ShowFileDialog(nullptr, {}), "unexpected file dialog");
}

namespace {

// Runs ShowFileDialog through Qt's default with answer run on the dialog
// once it shows.
QStringList RunQtDialog(const TFileDialogRequest& request, std::function<void(QFileDialog&)> answer)
{
    const TFileDialogHandler previous = CurrentFileDialogHandler();
    SetFileDialogHandler({});
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        answer(*dialog);
    });
    poll.start();
    const QStringList files = ShowFileDialog(nullptr, request);
    SetFileDialogHandler(previous);
    return files;
}

// A save request as the dictionary's export makes it, in folder.
TFileDialogRequest ExportRequest(const QString& folder, const QString& filter)
{
    TFileDialogRequest request;
    request.Kind = fdSaveFile;
    request.Title = "Export";
    request.InitialFolder = folder;
    request.FileName = "Brushwell Export.txt";
    request.DefaultSuffix = "txt";
    request.Filter = filter;
    return request;
}

}  // namespace

TEST(FileDialogs, QtOpenDialogShowsTheRequestAndGivesTheChosenFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("words.u8");
    ASSERT_TRUE(WriteTextFileLines(file, {"x"}));
    TFileDialogRequest request;
    request.Title = "Import";
    request.AcceptText = "Import";
    request.InitialFolder = folder.path();
    request.Filter = "CEDICT Files (*.u8)|*.u8|Plain Text Files (*.txt)|*.txt";
    QStringList seen;
    const QStringList files = RunQtDialog(request, [&](QFileDialog& dialog) {
        seen << dialog.windowTitle() << dialog.labelText(QFileDialog::Accept) << dialog.nameFilters()
             << QDir(dialog.directory()).canonicalPath();
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        dialog.selectFile("words.u8");
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(seen, QStringList({"Import", "Import", "CEDICT Files (*.u8)", "Plain Text Files (*.txt)",
                                 QDir(folder.path()).canonicalPath()}));
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QFileInfo(files[0]).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    // Cancel gives nothing.
    EXPECT_TRUE(RunQtDialog(request, [](QFileDialog& dialog) { dialog.reject(); }).isEmpty());
}

TEST(FileDialogs, QtSaveDialogAddsTheSuffixAndTakesNoNameInAMissingFolder)
{
    QTemporaryDir folder;
    const TFileDialogRequest request = ExportRequest(folder.path(), "Plain Text Files (*.txt)|*.txt");
    TScopedMessageBoxScript boxes({idOk});
    bool stayedOpen = false;
    QString proposed;
    const QStringList files = RunQtDialog(request, [&](QFileDialog& dialog) {
        proposed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        dialog.selectFile(folder.filePath("no/such/folder/out.txt"));
        QMetaObject::invokeMethod(&dialog, "accept");   // told, and still open
        stayedOpen = dialog.isVisible();
        dialog.selectFile(folder.filePath("out"));
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(proposed, "Brushwell Export.txt");
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_TRUE(boxes.Script().Shown()[0].Text.startsWith("The folder does not exist:"));
    EXPECT_EQ(files, QStringList{folder.filePath("out.txt")});
}

// A bare name typed into a save dialog takes the suffix of the file type
// chosen in the dialog's list, as a user picks it; a type that lists the
// request's suffix keeps that one.
TEST(FileDialogs, QtSaveDialogGivesABareNameTheChosenTypesSuffix)
{
    QTemporaryDir folder;
    const TFileDialogRequest request =
        ExportRequest(folder.path(), "Export Files (*.txt;*.u8;*.bwx;)|*.txt;*.u8;*.bwx;|Plain Text Files (*.txt)|*.txt|"
                                     "CEDICT Files (*.u8)|*.u8|Brushwell Export Files (*.bwx)|*.bwx|All Files (*.*)|*.*");
    const struct {
        const char* type;
        const char* saved;
    } cases[] = {{"CEDICT Files", "words.u8"},
                 {"Brushwell Export Files", "words.bwx"},
                 {"Export Files", "words.txt"},
                 {"All Files", "words.txt"}};
    for (const auto& c : cases) {
        const QStringList files = RunQtDialog(request, [&](QFileDialog& dialog) {
            auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(types && name);
            const int type = types->findText(QString::fromLatin1(c.type), Qt::MatchStartsWith);
            ASSERT_GE(type, 0) << c.type;
            // The list starts at the first type; the arrow keys choose.
            for (int step = 0; step < type; ++step)
                QTest::keyClick(types, Qt::Key_Down);
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, "words");
            QTest::keyClick(name, Qt::Key_Return);
        });
        EXPECT_EQ(files, QStringList{folder.filePath(QString::fromLatin1(c.saved))}) << c.type;
    }
}
