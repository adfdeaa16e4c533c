// Crash safety of saving and restoring the dictionary: a child program
// saves (or restores) over and over and is killed with SIGKILL at random
// moments; after each kill the loader must find exactly the generation
// before or the one being written, complete, never a mix and never none.
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "dictionary/file/DictionaryFileFormat.h"
#include "tests/dictionary/integration/DictionaryGenerations.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

constexpr int Trials = 25;
// The kill comes this long (at most) after the child is ready: a few saves
// or restores of the generated dictionary.
constexpr int KillWindowMs = 400;

const QString ChildProgram = QStringLiteral(BW_TEST_BINARY_DIR "/CrashSafetyChild");

// One child run, killed at a random moment; Lines holds what it told.
struct TKilledRun {
    QList<QPair<QString, qint32>> Lines;
    QString Errors;
    bool ExitedByItself = false;
};

QList<QPair<QString, qint32>> ParseLines(const QByteArray& output)
{
    QList<QPair<QString, qint32>> lines;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 2)
            lines.append({QString::fromLatin1(words[0]), words[1].toInt()});
    }
    return lines;
}

class CrashSafetyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(ChildProgram).isExecutable())
            << "missing " << ChildProgram.toStdString() << ": build the target CrashSafetyChild";
        ASSERT_TRUE(m_dir.isValid());
        m_savedUser = UserFolder;
        m_savedShared = SharedFolder;
        UseDataFolders(m_dir.filePath("data"));
        m_seed = QRandomGenerator::global()->generate();
        m_random.seed(m_seed);
    }
    void TearDown() override
    {
        UserFolder = m_savedUser;
        SharedFolder = m_savedShared;
        FreeOptions();
    }

    // Starts the child, waits until it tells that it is ready (or, for a
    // restore, that it started), lets it run for a random time and kills it.
    TKilledRun RunAndKill(const QStringList& args)
    {
        QProcess child;
        child.setProgram(ChildProgram);
        child.setArguments(args);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("BRUSHWELL_DATA_HOME", m_dir.filePath("data/user"));
        environment.insert("BRUSHWELL_SHARED_DATA", m_dir.filePath("data/shared"));
        child.setProcessEnvironment(environment);
        child.start();
        TKilledRun run;
        if (!child.waitForStarted(10000)) {
            run.Errors = child.errorString();
            return run;
        }
        QByteArray output;
        // Ready once it tells its first step: the load done, or the
        // restores about to start.
        QElapsedTimer timer;
        timer.start();
        while (!output.contains('\n') && timer.elapsed() < 20000 && child.state() == QProcess::Running) {
            child.waitForReadyRead(100);
            output += child.readAllStandardOutput();
        }
        const int killAfter = int(m_random.bounded(KillWindowMs));
        timer.restart();
        while (timer.elapsed() < killAfter && child.state() == QProcess::Running)
            child.waitForFinished(int(qMax<qint64>(1, killAfter - timer.elapsed())));
        run.ExitedByItself = child.state() != QProcess::Running;
        child.kill();   // SIGKILL to this child's PID only
        child.waitForFinished(10000);
        output += child.readAllStandardOutput();
        run.Lines = ParseLines(output);
        run.Errors = QString::fromLocal8Bit(child.readAllStandardError());
        return run;
    }

    // Loads the dictionary as the next start would; the generation found,
    // with any box that reports damage counted as a failure.
    qint32 LoadedGeneration()
    {
        TScopedMessageBoxScript boxes(QList<int>(4, idOk));
        TDictionary dict;
        EXPECT_TRUE(dict.LoadDictionary()) << dict.FileErrorText().toStdString();
        for (const auto& box : boxes.Script().Shown())
            EXPECT_FALSE(box.Text.contains("damaged")) << box.Text.toStdString();
        return GenerationOf(dict);
    }

    QTemporaryDir m_dir;
    QString m_savedUser;
    QString m_savedShared;
    quint32 m_seed = 0;
    QRandomGenerator m_random;
};

TEST_F(CrashSafetyTest, AKilledSaveLeavesTheOldOrTheNewGeneration)
{
    SCOPED_TRACE(QStringLiteral("random seed %1").arg(m_seed).toStdString());
    {
        TDictionary dict;
        FillGenerationDictionary(dict);
        ASSERT_TRUE(dict.SaveDictionary(false));
    }
    qint32 current = 1;
    int savesSeen = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        SCOPED_TRACE(trial);
        const TKilledRun run = RunAndKill({"save", m_dir.filePath("data")});
        ASSERT_FALSE(run.ExitedByItself) << run.Errors.toStdString();
        for (const auto& [step, generation] : run.Lines) {
            if (step == "loaded")
                EXPECT_EQ(generation, current);
            savesSeen += step == "saved";
            current = generation;
        }
        // The generation last told, or the one whose save the kill cut
        // short after its rename.
        const qint32 found = LoadedGeneration();
        EXPECT_TRUE(found == current || found == current + 1) << "found " << found << ", last saved " << current;
        current = found;
    }
    EXPECT_GT(savesSeen, Trials);   // the kills fell among the saves, not only before them
}

TEST_F(CrashSafetyTest, AKilledRestoreLeavesTheOldOrTheRestoredDictionary)
{
    SCOPED_TRACE(QStringLiteral("random seed %1").arg(m_seed).toStdString());
    const QStringList archives = {m_dir.filePath("first.zip"), m_dir.filePath("second.zip")};
    const QList<qint32> generations = {1000, 2000};
    {
        TDictionary dict;
        FillGenerationDictionary(dict);
        for (int i = 0; i < 2; ++i) {
            SetGeneration(dict, generations[i]);
            ASSERT_TRUE(dict.SaveDictionary(false));
            ASSERT_TRUE(dict.BackupDictionaryToZip(archives[i])) << dict.FileErrorText().toStdString();
        }
    }
    const QStringList args = {"restore", m_dir.filePath("data"), archives[0], "1000", archives[1], "2000"};
    qint32 current = 2000;
    int restoresSeen = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        SCOPED_TRACE(trial);
        const TKilledRun run = RunAndKill(args);
        ASSERT_FALSE(run.ExitedByItself) << run.Errors.toStdString();
        int restored = 0;
        for (const auto& [step, generation] : run.Lines) {
            if (step != "restored")
                continue;
            current = generation;
            ++restored;
        }
        restoresSeen += restored;
        // Restores alternate, starting with the first archive.
        const qint32 restoring = generations[restored % 2];
        const qint32 found = LoadedGeneration();
        EXPECT_TRUE(found == current || found == restoring)
            << "found " << found << ", last restored " << current << ", restoring " << restoring;
        current = found;
    }
    EXPECT_GT(restoresSeen, Trials);
}

TEST_F(CrashSafetyTest, AProgramWithoutWindowsRecoversAndTellsOnItsErrorOutput)
{
    // A save cut off between its renames, found by a program that has no
    // widgets: it completes the rename, says so on its error output
    // instead of in a box, and saves on from the recovered generation.
    {
        TDictionary dict;
        FillGenerationDictionary(dict);
        SetGeneration(dict, 7);
        ASSERT_TRUE(dict.SaveDictionary(false));
        SetGeneration(dict, 8);
        ASSERT_TRUE(dict.SaveDictionary(false));
    }
    ASSERT_TRUE(QFile::rename(UserFolder + MainDictFileName, UserFolder + TempDictFileName));
    const TKilledRun run = RunAndKill({"save", m_dir.filePath("data")});
    ASSERT_FALSE(run.Lines.isEmpty()) << run.Errors.toStdString();
    EXPECT_EQ(run.Lines.first(), qMakePair(QStringLiteral("loaded"), qint32(8)));
    EXPECT_TRUE(run.Errors.contains(TempDictFileName)) << run.Errors.toStdString();
    EXPECT_EQ(run.Errors.count(TempDictFileName), 1);
}

} // namespace
