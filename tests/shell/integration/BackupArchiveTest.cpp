// The backup command over the shipped dictionary makes an archive that
// Python's zipfile module finds sound, holding the one dictionary file.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "foundation/Global.h"
#include "shell/Main.h"
#include "shell/startup/SingleObjects.h"
#include "tests/shell/integration/ShippedData.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

// Runs python3 -m zipfile with the arguments; fails when python3 cannot
// start.
::testing::AssertionResult RunZipfile(const QStringList& arguments, QString& output)
{
    // Standard error is merged into the output, so a Python traceback ends up in the failure text
    // built below.
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("python3"), QStringList{QStringLiteral("-m"), QStringLiteral("zipfile")} + arguments);
    if (!python.waitForStarted())
        return ::testing::AssertionFailure() << "python3 is missing (Debian package python3)";
    python.waitForFinished(120000);
    output = QString::fromUtf8(python.readAll());
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return ::testing::AssertionFailure() << "python3 -m zipfile " << arguments.join(u' ').toStdString()
                                             << " failed: " << output.toStdString();
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(BackupArchive, TheCommandsArchivePassesZipfilesTestAndListsItsOneMember)
{
    QString shared;
    ASSERT_TRUE(FindShippedData(shared));
    QTemporaryDir user;
    ASSERT_TRUE(UseShippedData(user, shared));
    // The archive goes into the temporary folder and is deleted with it.
    const QString zip = user.filePath(QStringLiteral("Brushwell Dictionary.zip"));
    {
        // The inner scope destroys the form before FreeSingleObjects runs, while the archive stays
        // on disk for the checks.
        TMainForm form;
        ASSERT_TRUE(GetDictionary()->Saved);
        // Both scripts must be in place before the trigger, as the command asks for the file name
        // and reports its end while it runs.
        TScopedFileDialogScript dialogs({zip});
        TScopedMessageBoxScript boxes({idOk});
        form.actBackupDict->trigger();
        // A fatal check, because the next line reads element 0.
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_EQ(boxes.Script().Shown()[0].Caption, QStringLiteral("Backup Completed"));
    }
    FreeSingleObjects();
    AppInitialized = false;
    qunsetenv("BRUSHWELL_DATA_HOME");
    qunsetenv("BRUSHWELL_SHARED_DATA");

    QString output;
    ASSERT_TRUE(RunZipfile({QStringLiteral("-t"), zip}, output));
    EXPECT_TRUE(output.contains(QStringLiteral("Done testing"))) << output.toStdString();
    ASSERT_TRUE(RunZipfile({QStringLiteral("-l"), zip}, output));
    // Skipping empty parts drops the piece after the last line break, so "heading\nmember\n" gives
    // 2 lines, not 3.
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << output.toStdString();   // the heading and one member
    // The space ends the name: a longer name or a folder in front of it would not match.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("MainDict.bw1 "))) << output.toStdString();
}
