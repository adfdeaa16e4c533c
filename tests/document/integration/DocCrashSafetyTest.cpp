// Crash safety of saving a document: a child program saves a large
// document over an existing one again and again and is killed with
// SIGKILL at random moments; afterwards the file always loads whole, as
// the generation last told or the one being written.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "tests/document/file/DocFileFixture.h"

namespace {

constexpr int Trials = 15;
constexpr int KillWindowMs = 400;
constexpr int ChildWords = 20000;

const QString ChildProgram = QStringLiteral(BW_TEST_BINARY_DIR "/DocSaveChild");

// The generation number of the loaded document, -1 when it is not whole.
int LoadedGeneration(TBWDocument& doc, const QString& path)
{
    doc.ResetToNew();
    QString error;
    if (!doc.LoadFromFile(path, true, &error)) {
        ADD_FAILURE() << error.toStdString();
        return -1;
    }
    const QString title = doc.Title;
    if (doc.Words.Count() != ChildWords || !title.startsWith("Generation ") ||
        doc.Words[0]->GetMainText() != "g" + title.mid(11) || doc.Words[ChildWords - 1]->GetMainText() != QStringLiteral("word%1").arg(ChildWords - 1))
        return -1;
    return title.mid(11).toInt();
}

} // namespace

TEST_F(DocFileTest, AKilledSaveLeavesTheOldOrTheNewDocument)
{
    ASSERT_TRUE(QFileInfo(ChildProgram).isExecutable())
        << "missing " << ChildProgram.toStdString() << ": build the target DocSaveChild";
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
    QRandomGenerator random(seed);
    const QString path = FilePath("crash.bwdoc");
    for (int i = 0; i < ChildWords; ++i)
        AddWord(i == 0 ? QStringLiteral("g0") : QStringLiteral("word%1").arg(i), QString(), "ci2");
    Doc().SetTitle("Generation 0");
    ASSERT_TRUE(Doc().SaveToFile(path, false, false, true, true, true));

    int current = 0;
    int savesSeen = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        SCOPED_TRACE(trial);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("BRUSHWELL_DATA_HOME", FilePath("user"));
        environment.insert("BRUSHWELL_SHARED_DATA", FilePath("shared"));
        child.setProcessEnvironment(environment);
        child.start(ChildProgram, {path, QString::number(ChildWords)});
        ASSERT_TRUE(child.waitForStarted(10000)) << child.errorString().toStdString();
        // The random time starts once the child has built its document.
        QByteArray output;
        QElapsedTimer timer;
        timer.start();
        while (!output.contains("ready") && timer.elapsed() < 20000 && child.state() == QProcess::Running) {
            child.waitForReadyRead(100);
            output += child.readAllStandardOutput();
        }
        const int killAfter = int(random.bounded(KillWindowMs));
        timer.restart();
        while (timer.elapsed() < killAfter && child.state() == QProcess::Running)
            child.waitForFinished(int(qMax<qint64>(1, killAfter - timer.elapsed())));
        ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().toStdString();
        child.kill();   // SIGKILL to this child only
        child.waitForFinished(10000);
        int told = 0;
        output += child.readAllStandardOutput();
        for (const QByteArray& line : output.split('\n'))
            if (line.startsWith("saved "))
                told = line.mid(6).toInt();
        savesSeen += told;
        const int found = LoadedGeneration(Doc(), path);
        if (told == 0)
            EXPECT_TRUE(found == current || found == 1) << "found " << found;
        else
            EXPECT_TRUE(found == told || found == told + 1) << "found " << found << ", last saved " << told;
        current = found;
    }
    EXPECT_GT(savesSeen, Trials);
}
